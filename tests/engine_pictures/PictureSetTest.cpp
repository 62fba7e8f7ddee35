// The dense picture set: a picture found in a root's "2x" folder has twice the pixels of its plain twin and the
// same size in points, and everything cut from it (sheet frames, glyph cells, rectangles given in points) too.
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

TEST(PictureSets, APictureIsEnlargedAQuarterAtMostBeforeTheDenseSetTakesOver)
{
    EXPECT_STREQ(PictureSetFor(0.5f).folder, "");
    EXPECT_STREQ(PictureSetFor(1.0f).folder, "");
    EXPECT_STREQ(PictureSetFor(1.25f).folder, "");
    EXPECT_STREQ(PictureSetFor(1.5f).folder, "2x");
    EXPECT_EQ(PictureSetFor(2.2f).scale, 2.0f);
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
