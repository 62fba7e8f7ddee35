// The denser picture sets: a picture found in a root's "2x" folder has twice the pixels of its plain twin and the
// same size in points, and everything cut from it (sheet frames, glyph cells, rectangles given in points) too;
// one in "1.5x" has one and a half times the pixels, an odd size rounded up to whole pixels, and the same points.
#include "PictureTestSupport.h"

#include "engine/core/FileUtils.h"
#include "engine/core/PictureSets.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"

using namespace engine;
using picture_test::PictureTest;

class PictureSetTest : public PictureTest {
protected:
    void TearDown() override
    {
        UsePictureSet(kPlainPictures);
        PictureTest::TearDown();
    }
};

TEST(PictureSets, APictureIsEnlargedAQuarterAtMostBeforeADenserSetTakesOver)
{
    // Pixels a point of the screen -> the set's folder and its pixels a point.
    const struct {
        float pixelsPerPoint;
        const char* folder;
        float scale;
    } cases[] = {
        {0.5f, "", 1.0f},       // a small window, shrunk
        {1.0f, "", 1.0f},       // the design screen
        {1.25f, "", 1.0f},      // enlarged a quarter
        {1.26f, "1.5x", 1.5f},  // a little more
        {1.5f, "1.5x", 1.5f},   // a 1080-pixel phone
        {1.625f, "1.5x", 1.5f}, // a 1170-pixel one
        {1.78f, "1.5x", 1.5f},  // a 1284-pixel one
        {1.875f, "1.5x", 1.5f}, // 1.5x enlarged a quarter
        {1.9f, "2x", 2.0f},     // a little more
        {2.6f, "2x", 2.0f},     // a large tablet
    };
    for (const auto& c : cases) {
        const PictureSet set = PictureSetFor(c.pixelsPerPoint);
        EXPECT_STREQ(set.folder, c.folder) << c.pixelsPerPoint;
        EXPECT_EQ(set.scale, c.scale) << c.pixelsPerPoint;
    }
}

TEST_F(PictureSetTest, ADensePictureHasTwiceThePixelsAndTheSamePoints)
{
    writePng("card.png", 40, 30);
    writePng("../2x/Image/card.png", 80, 60);
    UsePictureSet(kDensePictures);
    Sprite* sprite = Sprite::create("card.png");
    ASSERT_TRUE(sprite->hasPicture());
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 80);
    EXPECT_EQ(sprite->getTexture()->getContentScale(), 2.0f);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0, 0, 80, 60)));
}

TEST_F(PictureSetTest, APictureWithoutADenseTwinIsThePlainOne)
{
    writePng("plain.png", 40, 30);
    UsePictureSet(kDensePictures);
    Sprite* sprite = Sprite::create("plain.png");
    EXPECT_EQ(sprite->getTexture()->getContentScale(), 1.0f);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
}

TEST_F(PictureSetTest, ThePlainSetLeavesTheDenseFolderAlone)
{
    writePng("card.png", 40, 30);
    writePng("../2x/Image/card.png", 80, 60);
    Sprite* sprite = Sprite::create("card.png");
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 40);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
}

TEST_F(PictureSetTest, AnEarlierRootsPlainPictureWinsOverALaterRootsDenseOne)
{
    // Real art in the first root, placeholders with their dense set in the second.
    const std::filesystem::path art = m_root / "art";
    const std::filesystem::path generated = m_root / "generated";
    writePng("../art/Image/card.png", 40, 30);
    writePng("../generated/Image/card.png", 40, 30, {0, 255, 0, 255});
    writePng("../generated/2x/Image/card.png", 80, 60, {0, 255, 0, 255});
    FileUtils::getInstance()->setResourceRoots({art.string(), generated.string()});
    UsePictureSet(kDensePictures);
    Sprite* sprite = Sprite::create("card.png");
    EXPECT_EQ(sprite->getTexture()->getPath(), (art / "Image" / "card.png").string());
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
}

TEST_F(PictureSetTest, ADenseSheetsFramesHaveThePlainSheetsSizesInPoints)
{
    writeRowSheet("items.plist", "items.png", {"ring.png", "heart.png"}, 36, 24);
    writeRowSheet("../2x/Image/items.plist", "../2x/Image/items.png", {"ring.png", "heart.png"}, 72, 48);
    UsePictureSet(kDensePictures);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
    Sprite* heart = Sprite::createWithSpriteFrameName("heart.png");
    EXPECT_EQ(heart->getTexture()->getPixelsWide(), 144);
    EXPECT_EQ(heart->getContentSize(), Size(36, 24));
    EXPECT_TRUE(heart->getTextureRect().equals(Rect(72, 0, 72, 48)));
    // The frame a sprite hands back is in pixels again, so another sprite shows the same.
    Sprite* copy = Sprite::createWithSpriteFrame(heart->getSpriteFrame());
    EXPECT_EQ(copy->getContentSize(), Size(36, 24));
    EXPECT_TRUE(copy->getTextureRect().equals(heart->getTextureRect()));
}

TEST_F(PictureSetTest, RectanglesGivenInPointsCutTheDensePicturesPixels)
{
    writePng("strip.png", 300, 100);
    writePng("../2x/Image/strip.png", 600, 200);
    UsePictureSet(kDensePictures);
    SpriteFrame* second = SpriteFrame::create("strip.png", Rect(100, 0, 100, 100));
    EXPECT_TRUE(second->getRect().equals(Rect(200, 0, 200, 200)));
    Sprite* sprite = Sprite::createWithSpriteFrame(second);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
    Sprite* cut = Sprite::create("strip.png", Rect(0, 0, 150, 100));
    EXPECT_TRUE(cut->getTextureRect().equals(Rect(0, 0, 300, 200)));
    EXPECT_EQ(cut->getContentSize(), Size(150, 100));
}

TEST_F(PictureSetTest, ADenseGlyphSheetsCellsAreTwiceTheItemSize)
{
    writePng("digits.png", 500, 79);
    writePng("../2x/Image/digits.png", 1000, 158);
    UsePictureSet(kDensePictures);
    LabelAtlas* label = LabelAtlas::create("907", "digits.png", 50, 79, '0');
    EXPECT_EQ(label->getContentSize(), Size(150, 79));
    EXPECT_TRUE(label->getGlyphRect(0).equals(Rect(900, 0, 100, 158)));
    EXPECT_EQ(label->getGlyphPosition(2), Vec2(100, 0));
}

TEST_F(PictureSetTest, AMiddlePictureOfAnOddSizeHasThePlainPicturesPoints)
{
    // 33 x 21 points are 49.5 x 31.5 pixels at 1.5: the generator rounds the picture up to 50 x 32.
    writePng("badge.png", 33, 21);
    writePng("../1.5x/Image/badge.png", 50, 32);
    UsePictureSet(kMiddlePictures);
    Sprite* sprite = Sprite::create("badge.png");
    ASSERT_TRUE(sprite->hasPicture());
    EXPECT_EQ(sprite->getTexture()->getContentScale(), 1.5f);
    EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(33, 21));
    EXPECT_EQ(sprite->getContentSize(), Size(33, 21));
    // The last column and row, part see-through, are left out.
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0, 0, 49.5f, 31.5f)));
}

TEST_F(PictureSetTest, AMiddlePictureOfAnEvenSizeIsExactlyOneAndAHalfTimesItsPoints)
{
    writePng("card.png", 40, 30);
    writePng("../1.5x/Image/card.png", 60, 45);
    UsePictureSet(kMiddlePictures);
    Sprite* sprite = Sprite::create("card.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_TRUE(sprite->getTextureRect().equals(Rect(0, 0, 60, 45)));
    Sprite* cut = Sprite::create("card.png", Rect(10, 0, 15, 30));
    EXPECT_TRUE(cut->getTextureRect().equals(Rect(15, 0, 22.5f, 45)));
    EXPECT_EQ(cut->getContentSize(), Size(15, 30));
}

TEST_F(PictureSetTest, AMiddleSheetsFrameEndingHalfWayThroughAPixelHasItsPoints)
{
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
        "<key>frames</key><dict><key>ring.png</key><dict>"
        "<key>frame</key><string>{{4,2},{49.5,31.5}}</string><key>offset</key><string>{0,0}</string>"
        "<key>rotated</key><false/><key>sourceSize</key><string>{49.5,31.5}</string></dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
        "<string>items.png</string><key>size</key><string>{56,36}</string></dict></dict></plist>\n";
    writeText("items.plist", text);
    writePng("items.png", 36, 24);
    writeText("../1.5x/Image/items.plist", text);
    writePng("../1.5x/Image/items.png", 56, 36);
    UsePictureSet(kMiddlePictures);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
    Sprite* ring = Sprite::createWithSpriteFrameName("ring.png");
    EXPECT_EQ(ring->getTexture()->getContentScale(), 1.5f);
    EXPECT_EQ(ring->getContentSize(), Size(33, 21));
    EXPECT_TRUE(ring->getTextureRect().equals(Rect(4, 2, 49.5f, 31.5f)));
}

TEST_F(PictureSetTest, AMiddleGlyphSheetsCellsStartOnWholePixels)
{
    // 50 x 79 points a cell: 75 x 118.5 pixels, each cell 75 x 119 in the sheet.
    writePng("digits.png", 500, 79);
    writePng("../1.5x/Image/digits.png", 750, 119);
    UsePictureSet(kMiddlePictures);
    LabelAtlas* label = LabelAtlas::create("907", "digits.png", 50, 79, '0');
    EXPECT_EQ(label->getContentSize(), Size(150, 79));
    EXPECT_TRUE(label->hasGlyph(2));
    EXPECT_TRUE(label->getGlyphRect(0).equals(Rect(675, 0, 75, 118.5f)));
    EXPECT_TRUE(label->getGlyphRect(2).equals(Rect(525, 0, 75, 118.5f)));
    EXPECT_EQ(label->getGlyphPosition(2), Vec2(100, 0));
}
