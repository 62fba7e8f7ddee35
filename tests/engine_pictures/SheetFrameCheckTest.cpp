// A sheet whose frames cannot be drawn (a rectangle off its texture, a negative or huge source size, numbers
// that are no numbers) is refused with one log line naming the sheet and the frame, instead of loading quietly
// and breaking every screen that uses it.

#include "PictureTestSupport.h"

#include "engine/core/Log.h"
#include "engine/nodes/SpriteFrameCache.h"

using namespace engine;
using picture_test::PictureTest;

namespace {

// The rectangle, offset and size are kept as text because they go into the plist as they stand;
// that is how "nan" and "inf" reach the parser. `loads` tells whether the whole sheet is accepted,
// not just the probed frame.
struct FrameCase {
    const char* description;
    const char* frame;
    const char* offset;
    const char* sourceSize;
    bool rotated;
    bool loads;
};

// The cases are measured against a 64 x 32 texture. {{40,0},{40,10}} ends at x = 80 and
// {{0,30},{10,10}} at y = 40, both outside. A turned frame takes up its height across and its
// width down, so {32,64} turned covers 64 x 32 and fits, while {64,32} turned would need 64 rows.
const FrameCase kFrames[] = {
    {"a frame inside its texture", "{{0,0},{64,32}}", "{0,0}", "{64,32}", false, true},
    {"a trimmed frame with its offset", "{{10,10},{20,20}}", "{3,-2}", "{30,28}", false, true},
    {"a turned frame that fits only turned", "{{0,0},{32,64}}", "{0,0}", "{32,64}", true, true},
    {"a frame past the right edge", "{{40,0},{40,10}}", "{0,0}", "{40,10}", false, false},
    {"a frame past the top edge", "{{0,30},{10,10}}", "{0,0}", "{10,10}", false, false},
    {"a turned frame past the edge", "{{0,0},{64,32}}", "{0,0}", "{64,32}", true, false},
    {"a frame at a negative place", "{{-5,0},{10,10}}", "{0,0}", "{10,10}", false, false},
    {"a negative source size", "{{0,0},{10,10}}", "{0,0}", "{-10,10}", false, false},
    {"a huge source size", "{{0,0},{10,10}}", "{0,0}", "{10,1e9}", false, false},
    {"a source size smaller than the frame", "{{0,0},{10,10}}", "{0,0}", "{4,10}", false, false},
    {"an offset far outside", "{{0,0},{10,10}}", "{500,0}", "{10,10}", false, false},
    {"a frame that is no number", "{{nan,0},{10,10}}", "{0,0}", "{10,10}", false, false},
    {"an infinite source size", "{{0,0},{10,10}}", "{0,0}", "{inf,10}", false, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrameCase. It makes a failure show the description.
void PrintTo(const FrameCase& c, std::ostream* out)
{
    *out << c.description;
}

// PictureTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SheetFrameCheck : public PictureTest, public testing::WithParamInterface<FrameCase> {};

} // namespace

TEST_P(SheetFrameCheck, RefusesFramesThatCannotBeDrawnWithOneLineNamingSheetAndFrame)
{
    const FrameCase& c = GetParam();
    writePng("checked.png", 64, 32);
    // The valid "good.png" stands beside the probed frame so that the test can tell a refused
    // sheet from a skipped frame.
    writeText("checked.plist", std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
  <key>good.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
  <key>probe.png</key><dict><key>frame</key><string>)") +
                                   c.frame + "</string><key>offset</key><string>" + c.offset +
                                   "</string><key>rotated</key>" + (c.rotated ? "<true/>" : "<false/>") +
                                   "<key>sourceSize</key><string>" + c.sourceSize + R"(</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>checked.png</string></dict></dict></plist>)");
    LogCapture log;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("checked.plist");
    if (c.loads) {
        EXPECT_NE(cache->findSpriteFrame("probe.png"), nullptr);
        EXPECT_TRUE(log.lines().empty());
    } else {
        EXPECT_EQ(cache->findSpriteFrame("probe.png"), nullptr);
        EXPECT_EQ(cache->findSpriteFrame("good.png"), nullptr) << "a bad sheet adds nothing, not half of itself";
        // The two failed lookups above come before this count, so it also shows that
        // findSpriteFrame logs nothing for an unknown name. It is fatal because the next checks
        // index the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("\"checked.plist\""), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find("\"probe.png\""), std::string::npos) << log.lines()[0].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SheetFrameCheck, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                             // Test names may not hold spaces, so the index is used instead of the
                             // description: "case3" is the frame past the right edge.
                             return "case" + std::to_string(info.index);
                         });
