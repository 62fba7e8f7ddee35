/*
 * Checks how picture files and sprite sheets become textures, frames and sprites, and what a
 * caller gets when a file is missing or broken. A test writes its files through the fixture, loads
 * them through the texture cache, the frame cache or a sprite, and reads sizes, rectangles and
 * pixels back. Pointer comparisons show where sprites, frames and batches share one cached
 * texture. The failure tests open a LogCapture just before the load, so that the single line they
 * expect can come only from the calls under test.
 */
#include "PictureTestSupport.h"

#include "engine/core/Log.h"
#include "engine/nodes/Image.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

#include <fstream>
#include <iterator>

using namespace engine;
using picture_test::PictureTest;

namespace {

// Two frames next to each other: the ring covers x 0 to 72, and the heart starts at x = 72, y = 8
// and ends at (132, 72). Both fit the 256 x 128 picture that the tests write for it. The metadata
// names "sheet.png", which is used when the caller gives no texture name.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>Item_Ring.png</key><dict>
      <key>frame</key><string>{{0,0},{72,72}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{72,72}</string>
    </dict>
    <key>Item_Heart.png</key><dict>
      <key>frame</key><string>{{72,8},{60,64}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{60,64}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{256,128}</string>
  </dict>
</dict></plist>
)";

} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SpriteTest : public PictureTest {};

TEST_F(SpriteTest, PictureLoadsWithItsPixelSizeAndPixels)
{
    writeGradientPng("grad.png", 40, 30);
    Texture2D* texture = TextureCache::getInstance()->addImage("grad.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getPixelsHigh(), 30);
    EXPECT_EQ(texture->getContentSize(), Size(40, 30));
    const auto& pixels = texture->getPixels();
    ASSERT_EQ(pixels.size(), 40u * 30u * 4u);
    // Rows run top to bottom: pixel (x = 12, y = 21) is red 12, green 21.
    const std::size_t at = (21u * 40u + 12u) * 4u;
    // The offset is (21 * 40 + 12) * 4 = 3408, so red is byte 3408, green 3409 and alpha 3411.
    // Different values for x and y make swapped axes or flipped rows show up here.
    EXPECT_EQ(pixels[at], 12);
    EXPECT_EQ(pixels[at + 1], 21);
    EXPECT_EQ(pixels[at + 3], 255);
    // Cached by name: the same object the second time, also for the sprite.
    EXPECT_EQ(TextureCache::getInstance()->addImage("grad.png"), texture);
    Sprite* sprite = Sprite::create("grad.png");
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0, 0, 40, 30)));
}

// Follows one texture through its states: size known without pixels, pixels decoded by getPixels,
// pixels dropped, pixels decoded again.
TEST_F(SpriteTest, APictureKnowsItsSizeFromItsHeaderAndDecodesWhenItsPixelsAreAskedFor)
{
    writeGradientPng("grad.png", 40, 30);
    Texture2D* texture = TextureCache::getInstance()->addImage("grad.png");
    ASSERT_NE(texture, nullptr);
    // This must come before the first getPixels call, because that call decodes the file and
    // brings the pixels into memory.
    EXPECT_FALSE(texture->hasPixelsInMemory());
    EXPECT_EQ(texture->getContentSize(), Size(40, 30));
    const unsigned version = texture->getVersion();
    // A copy, not a reference: the texture's own buffer is dropped below, and the comparison needs
    // the first result to outlive it.
    const std::vector<std::uint8_t> decoded = texture->getPixels();
    ASSERT_EQ(decoded.size(), 40u * 30u * 4u);
    EXPECT_TRUE(texture->hasPixelsInMemory());
    // Dropped (a renderer holds its copy) and asked for again: the same pixels, the same picture for a renderer.
    texture->releasePixels();
    EXPECT_FALSE(texture->hasPixelsInMemory());
    EXPECT_EQ(texture->getPixels(), decoded);
    EXPECT_EQ(texture->getVersion(), version);

    // A picture made in memory has no file to decode again from: it keeps its pixels.
    Image image;
    // Four pixels of four bytes, which makes the 16 bytes expected after releasePixels.
    ASSERT_TRUE(image.initWithRawData(std::vector<std::uint8_t>(2 * 2 * 4, 7), 2, 2));
    auto* made = new Texture2D();
    ASSERT_TRUE(made->initWithImage(image));
    made->releasePixels();
    EXPECT_EQ(made->getPixels().size(), 16u);
    // This texture was made with new and never put into the cache, so the test gives back its own
    // reference.
    made->release();
}

// Because decoding waits until the pixels are needed, a damaged body passes the load unnoticed.
// The error comes from getPixels, which returns an empty buffer.
TEST_F(SpriteTest, APictureWhoseBodyIsBrokenHasItsSizeButNoPixelsAndOneLogLine)
{
    writeGradientPng("whole.png", 64, 64);
    std::ifstream in(m_root / "Image" / "whole.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG's signature takes 8 bytes and its header chunk 25, so the cut at 40 leaves the size
    // whole and ends 7 bytes into the next chunk.
    writeText("broken.png", bytes.substr(0, 40)); // the header and the start of the data
    LogCapture capture;
    Texture2D* texture = TextureCache::getInstance()->addImage("broken.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(64, 64));
    // Still no line at this point: loading needed only the header. The line counted below is
    // therefore the one from getPixels.
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(texture->getPixels().empty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("broken.png"));
}

TEST_F(SpriteTest, SheetFramesResolveWithTheirRectangles)
{
    writeText("sheet.plist", kSheet);
    writePng("sheet.png", 256, 128);
    // The same size as sheet.png, so the sheet's frames also fit when this picture replaces it
    // below.
    writePng("other.png", 256, 128);

    // Without a texture argument the picture comes from the sheet's metadata.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    SpriteFrame* heart = SpriteFrameCache::getInstance()->getSpriteFrameByName("Item_Heart.png");
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(heart->getRect().equals(Rect(72, 8, 60, 64)));
    EXPECT_EQ(heart->getOriginalSize(), Size(60, 64));
    EXPECT_EQ(heart->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet.png"));

    Sprite* sprite = Sprite::createWithSpriteFrameName("Item_Heart.png");
    EXPECT_EQ(sprite->getContentSize(), Size(60, 64));
    EXPECT_TRUE(sprite->isFrameDisplayed(heart));
    // Switching frames must change both the content size and the texture rectangle; the ring and
    // the heart differ in both.
    sprite->setSpriteFrame("Item_Ring.png");
    EXPECT_EQ(sprite->getContentSize(), Size(72, 72));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0, 0, 72, 72)));

    // Removing the sheet drops its frames; a sprite keeps showing the frame it has.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Item_Ring.png"), nullptr);
    EXPECT_NE(sprite->getTexture(), nullptr);

    // The caller's texture name wins over the sheet's own.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist", "other.png");
    EXPECT_EQ(SpriteFrameCache::getInstance()->findSpriteFrame("Item_Ring.png")->getTexture(),
              TextureCache::getInstance()->getTextureForKey("other.png"));
}

// Format 3 uses other key names than the sheets above: textureRect, spriteOffset, spriteSourceSize
// and textureRotated. Each value differs from the others, so reading one key in place of another
// fails a check.
TEST_F(SpriteTest, ReadsFormatThreeSheets)
{
    writePng("packed.png", 128, 64);
    writeText("packed.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
        <key>Star.png</key><dict>
          <key>textureRect</key><string>{{10,4},{30,20}}</string>
          <key>spriteOffset</key><string>{1,-2}</string>
          <key>spriteSourceSize</key><string>{34,26}</string>
          <key>textureRotated</key><true/>
        </dict></dict>
        <key>metadata</key><dict><key>format</key><integer>3</integer>
        <key>textureFileName</key><string>packed.png</string></dict></dict></plist>)");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("packed.plist");
    SpriteFrame* star = SpriteFrameCache::getInstance()->findSpriteFrame("Star.png");
    ASSERT_NE(star, nullptr);
    // The rectangle keeps its unturned size of 30 x 20, although the turned frame covers 20 x 30
    // on the texture.
    EXPECT_TRUE(star->getRect().equals(Rect(10, 4, 30, 20)));
    EXPECT_EQ(star->getOffset(), Vec2(1, -2));
    EXPECT_EQ(star->getOriginalSize(), Size(34, 26));
    EXPECT_TRUE(star->isRotated());
    // A sprite takes the source size of 34 x 26, not the 30 x 20 of the trimmed rectangle.
    EXPECT_EQ(Sprite::createWithSpriteFrame(star)->getContentSize(), Size(34, 26));
}

// Both sheets define "shared.png", and the one loaded later replaces the earlier frame. Removing
// the first sheet must therefore not go by frame name alone, or it would take away the second
// sheet's frame.
TEST_F(SpriteTest, RemovingASheetKeepsFramesAnotherSheetReplaced)
{
    writeRowSheet("a.plist", "a.png", {"shared.png", "onlyA.png"}, 10, 10);
    writeRowSheet("b.plist", "b.png", {"shared.png"}, 20, 20);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("a.plist");
    cache->addSpriteFramesWithFile("b.plist");
    cache->removeSpriteFramesFromFile("a.plist");
    EXPECT_EQ(cache->findSpriteFrame("onlyA.png"), nullptr);
    ASSERT_NE(cache->findSpriteFrame("shared.png"), nullptr);
    // The frame sizes tell the sheets apart: 10 x 10 would be the frame from a.plist, 20 x 20 is
    // the one from b.plist.
    EXPECT_EQ(cache->findSpriteFrame("shared.png")->getOriginalSize(), Size(20, 20));
}

TEST_F(SpriteTest, FileRectangleAndTextureChanges)
{
    writePng("strip.png", 1800, 400);
    writePng("page.png", 300, 200);
    // Cuts the third of six 300-pixel columns out of the strip, so a rectangle that was ignored
    // would show as a width of 1800.
    Sprite* sprite = Sprite::create("strip.png", Rect(600, 0, 300, 400));
    EXPECT_EQ(sprite->getContentSize(), Size(300, 400));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(600, 0, 300, 400)));

    // A new picture file shows whole.
    sprite->setTexture("page.png");
    // The old rectangle started at x = 600, outside this 300-pixel picture, so it must be replaced
    // along with the texture.
    EXPECT_EQ(sprite->getContentSize(), Size(300, 200));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0, 0, 300, 200)));

    // A texture set on an empty sprite shows whole; setTextureRect picks a part.
    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    empty->setTexture(TextureCache::getInstance()->addImage("strip.png"));
    EXPECT_EQ(empty->getContentSize(), Size(1800, 400));
    empty->setTextureRect(Rect(0, 0, 300, 400));
    EXPECT_EQ(empty->getContentSize(), Size(300, 400));

    EXPECT_FALSE(sprite->isFlippedX());
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getScaleX(), 1.0f); // flipping is a drawing matter, not a scale
}

TEST_F(SpriteTest, BatchNodeHoldsItsTextureAndGroupsSprites)
{
    writeText("sheet.plist", kSheet);
    writePng("sheet.png", 256, 128);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist", "sheet.png");
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 29);
    EXPECT_EQ(batch->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet.png"));
    // The capacity is the number asked for, not the number of children: it is 29 before the first
    // child is added.
    EXPECT_EQ(batch->getCapacity(), 29);
    batch->addChild(Sprite::createWithSpriteFrameName("Item_Ring.png"));
    EXPECT_EQ(batch->getChildrenCount(), 1u);
}

// `title` becomes the test's name, and `logged` is text the log line must hold besides the file
// name.
struct BrokenFileCase {
    const char* title;
    const char* fileName;
    const char* content; // null: the file does not exist
    const char* logged;
};

class SpriteBrokenFileTest : public PictureTest, public ::testing::WithParamInterface<BrokenFileCase> {};

// Every way a picture can fail gives one log line naming the file and a valid, empty sprite.
TEST_P(SpriteBrokenFileTest, GivesOneLogLineAndAnEmptySprite)
{
    const BrokenFileCase& c = GetParam();
    if (c.content != nullptr) {
        writeText(c.fileName, c.content);
    }
    // The scene is entered before the capture starts, so anything logged on the way in is not
    // counted.
    Scene* scene = runScene();
    LogCapture capture;
    Sprite* sprite = Sprite::create(c.fileName);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_FALSE(sprite->hasPicture());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].text.find(c.fileName), std::string::npos) << capture.lines()[0].text;
    EXPECT_NE(capture.lines()[0].text.find(c.logged), std::string::npos) << capture.lines()[0].text;

    // An empty sprite behaves as a node: it can be added, moved, scaled and given a picture later.
    scene->addChild(sprite);
    sprite->setPosition(Vec2(10, 20));
    sprite->setScale(2.0f);
    // Runs the main loop twice with the empty sprite in the scene, so a sprite without a texture
    // has to get through whole frames.
    step(2, 0.1f);
    writePng("late.png", 8, 6);
    sprite->setTexture("late.png");
    // The content size is the picture's 8 x 6 even though the sprite is scaled by 2: scale is not
    // part of it.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
}

// The expected texts keep two failures apart: a file that is not there is "not found", while one
// that exists but cannot be read is "Cannot load picture".
INSTANTIATE_TEST_SUITE_P(
    Pictures, SpriteBrokenFileTest,
    ::testing::Values(BrokenFileCase{"missing", "missing.png", nullptr, "not found"},
                      BrokenFileCase{"not a picture", "text.png", "this is not a PNG", "Cannot load picture"},
                      BrokenFileCase{"truncated", "cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "Cannot load picture"}),
    [](const auto& info) {
        // Test names allow only letters, digits and underscores, so "not a picture" becomes
        // "not_a_picture".
        std::string name = info.param.title;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

TEST_F(SpriteTest, MissingFrameNameGivesOneLogLineAndAnEmptySprite)
{
    LogCapture capture;
    Sprite* sprite = Sprite::createWithSpriteFrameName("Nowhere.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    // Counted here, before setSpriteFrame below asks for the same missing name again.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("Nowhere.png"));

    // A missing frame name leaves a sprite's picture as it was.
    writePng("a.png", 5, 5);
    Sprite* shown = Sprite::create("a.png");
    shown->setSpriteFrame("Nowhere.png");
    EXPECT_EQ(shown->getContentSize(), Size(5, 5));

    // A frame cut from a missing picture is an empty frame, not null: callers retain it unchecked.
    SpriteFrame* frame = SpriteFrame::create("gone.png", Rect(0, 0, 300, 436));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isEmpty());
    // Held across setSpriteFrame as a caller would hold it; the release at the end balances this.
    frame->retain();
    shown->setSpriteFrame(frame);
    // An empty frame clears the picture, from 5 x 5 to nothing, whereas the unknown frame name
    // above left it alone.
    EXPECT_EQ(shown->getContentSize(), Size(0, 0));
    frame->release();
}

struct BrokenSheetCase {
    const char* title;
    const char* content; // null: the sheet does not exist
};

class BrokenSheetTest : public PictureTest, public ::testing::WithParamInterface<BrokenSheetCase> {};

TEST_P(BrokenSheetTest, GivesOneLogLineAndAddsNothing)
{
    // The texture is present and valid, so the one log line must be about the sheet itself.
    writePng("sheet.png", 64, 64);
    if (GetParam().content != nullptr) {
        writeText("bad.plist", GetParam().content);
    }
    LogCapture capture;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bad.plist", "sheet.png");
    // The "bad_rectangle" sheet also holds a well-formed "b.png", so a count of zero shows that
    // one bad frame refuses the whole sheet.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("bad.plist")) << capture.lines()[0].text;
}

// The titles serve as test names unchanged, so they must be written with underscores and no
// spaces. In "bad_rectangle" the size {4} lacks its height.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenSheetTest,
    ::testing::Values(BrokenSheetCase{"missing", nullptr}, BrokenSheetCase{"not_xml", "{{0,0},{1,1}}"},
                      BrokenSheetCase{"no_frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
                      BrokenSheetCase{"bad_rectangle",
                                      "<plist><dict><key>frames</key><dict>"
                                      "<key>a.png</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>"
                                      "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
                                      "</dict></dict></plist>"},
                      BrokenSheetCase{"key_without_value", "<plist><dict><key>frames</key></dict></plist>"}),
    [](const auto& info) { return std::string(info.param.title); });

// Each of the 200 dictionaries is the value of the key in the one around it, and the closing tags
// match. A reader that recurses for each level goes that deep before it meets the string.
TEST_F(SpriteTest, DeeplyNestedSheetIsRefusedWithoutHarm)
{
    std::string nested;
    for (int i = 0; i < 200; ++i) {
        nested += "<dict><key>k</key>";
    }
    nested += "<string>x</string>";
    for (int i = 0; i < 200; ++i) {
        nested += "</dict>";
    }
    writeText("deep.plist", "<plist><dict><key>frames</key>" + nested + "</dict></plist>");
    writePng("sheet.png", 8, 8);
    LogCapture capture;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("deep.plist", "sheet.png");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

// The sheet itself is well formed, but its frames are not added without their texture. The missing
// picture is reported once, with no second line for the sheet.
TEST_F(SpriteTest, SheetWithMissingTextureLogsThePictureOnce)
{
    writeText("sheet.plist", kSheet); // names sheet.png, which is absent
    LogCapture capture;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("sheet.png"));
}
