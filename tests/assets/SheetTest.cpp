// The sprite sheets as wholes: their frames fit, do not overlap, are all
// catalogued, and no frame name is used by two sheets.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace assettest {
namespace {

// Treats a rectangle as covering x up to but not including x + w, and the same in y, so frames
// that merely touch do not overlap. With one frame at x 0, width 10, and the next at x 10, the
// test 10 < 0 + 10 is false.
bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void expectFramesFitWithoutOverlap(const Sheet& sheet, const std::string& name)
{
    // Copied into a vector so pairs can be taken by index: j starts at i + 1, which tests each
    // pair once and never a frame against itself.
    std::vector<std::pair<std::string, Rect>> frames(sheet.frames.begin(), sheet.frames.end());
    for (size_t i = 0; i < frames.size(); ++i) {
        const Rect& r = frames[i].second;
        EXPECT_GE(r.x, 0) << frames[i].first;
        EXPECT_GE(r.y, 0) << frames[i].first;
        EXPECT_LE(r.x + r.w, sheet.width) << frames[i].first << " in " << name;
        EXPECT_LE(r.y + r.h, sheet.height) << frames[i].first << " in " << name;
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(overlap(r, frames[j].second)) << frames[i].first << " overlaps " << frames[j].first;
    }
}

TEST(AssetSheets, CatalogueParsesAndNamesFourSheets)
{
    nlohmann::ordered_json catalogue;
    ASSERT_NO_THROW(catalogue = loadCatalogue()) << cataloguePath();
    ASSERT_EQ(catalogue.at("sheets").size(), 4u);
    EXPECT_GT(catalogue.at("entries").size(), 200u);
}

// Checks every sheet listed under "sheets" in the set for this scale. The expected names come from
// the same catalogue at every scale. A failed ASSERT leaves only this function, so a caller
// looping over scales still goes on to the next one.
void expectEachGameSheetHoldsExactlyItsCataloguedFrames(double scale)
{
    auto catalogue = loadCatalogue();
    for (const auto& s : catalogue.at("sheets")) {
        const std::string name = s.at("name"), textureName = s.at("texture");
        auto sheet = loadSheet(densityPath(scale, s.value("folder", "Image"), name));
        ASSERT_TRUE(sheet) << name;
        EXPECT_EQ(sheet->texture, textureName);
        auto texture = loadImage(densityPath(scale, s.value("folder", "Image"), textureName));
        ASSERT_TRUE(texture) << textureName;
        EXPECT_EQ(texture->width, sheet->width) << textureName;
        EXPECT_EQ(texture->height, sheet->height) << textureName;
        EXPECT_LE(std::max(sheet->width, sheet->height), 4096) << textureName;

        std::set<std::string> expected;
        for (const auto& e : catalogue.at("entries")) {
            // An entry belongs to the sheet in "sheet", or failing that the one in "alsoFrameIn";
            // with neither, the empty default matches no named sheet. An armature entry also names
            // a sheet but is not itself a frame, so it is left out.
            if (e.value("sheet", e.value("alsoFrameIn", "")) == name && e.at("kind") != "armature")
                expected.insert(e.at("name").get<std::string>());
        }
        std::set<std::string> actual;
        for (const auto& [frame, rect] : sheet->frames) {
            actual.insert(frame);
            EXPECT_TRUE(texture->anyOpaque(rect)) << frame << " is empty in " << textureName;
        }
        // Comparing whole sets catches both a catalogued frame the sheet lacks and a frame the
        // catalogue does not know.
        EXPECT_EQ(actual, expected) << name;
        expectFramesFitWithoutOverlap(*sheet, name);
    }
}

TEST(AssetSheets, EachGameSheetHoldsExactlyItsCataloguedFramesInsideItsTexture)
{
    expectEachGameSheetHoldsExactlyItsCataloguedFrames(1);
}

// Same frame names; each frame its size at the set's scale, as CatalogueWalk checks frame by frame.
TEST(AssetSheets, EachDenseSheetHoldsTheSameFramesInsideItsTexture)
{
    for (double scale : kDenserDensities)
        expectEachGameSheetHoldsExactlyItsCataloguedFrames(scale);
}

TEST(AssetSheets, NoFrameNameIsUsedByTwoSheets)
{
    auto catalogue = loadCatalogue();
    std::vector<std::pair<std::string, std::string>> sheets; // folder, plist
    for (const auto& s : catalogue.at("sheets"))
        sheets.emplace_back(s.value("folder", "Image"), s.at("name"));
    // Armature sheets are gathered from their own entries. Each plist must end up in the list
    // once, since a second load of it would report all its frames as used twice.
    for (const auto& e : catalogue.at("entries")) {
        if (e.at("kind") == "armature")
            sheets.emplace_back(e.at("folder"), e.at("sheet"));
    }
    std::map<std::string, std::string> owner;
    for (const auto& [folder, plist] : sheets) {
        auto sheet = loadSheet(resourcePath(folder, plist));
        ASSERT_TRUE(sheet) << plist;
        for (const auto& [frame, rect] : sheet->frames) {
            // emplace leaves an existing owner untouched, so on a clash it->second is still the
            // first sheet and the message names both.
            auto [it, inserted] = owner.emplace(frame, plist);
            EXPECT_TRUE(inserted) << frame << " is in both " << it->second << " and " << plist;
        }
    }
}

} // namespace
} // namespace assettest
