/*
 * Checks how a label turns its text into cells of a glyph sheet. A character's cell number is its
 * distance from the first character given to create, counted along the rows of the sheet, and its
 * place in the text alone decides where it is drawn. The picture's size therefore limits which
 * characters have glyphs, while the content size follows from the text length and the cell size,
 * even without a picture.
 */
#include "PictureTestSupport.h"

#include "engine/core/Log.h"
#include "engine/nodes/LabelAtlas.h"

using namespace engine;
using picture_test::PictureTest;

class LabelAtlasTest : public PictureTest {};

TEST_F(LabelAtlasTest, ContentSizeFollowsTheText)
{
    writePng("scoreNumber.png", 1000, 200);
    LabelAtlas* label = LabelAtlas::create("0", "scoreNumber.png", 100, 200, '0');
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(label->getContentSize(), Size(100, 200));
    label->setString("1234");
    EXPECT_EQ(label->getString(), "1234");
    EXPECT_EQ(label->getContentSize(), Size(400, 200));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 200));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelAtlasTest, GlyphsComeFromTheirCells)
{
    writePng("flowerNumber.png", 500, 79);
    LabelAtlas* label = LabelAtlas::create("907", "flowerNumber.png", 50, 79, '0');
    ASSERT_EQ(label->getGlyphCount(), 3u);
    // The index is the place in the text: '9' is nine cells after '0', so x is 9 * 50 = 450.
    EXPECT_TRUE(label->getGlyphRect(0).equals(Rect(450, 0, 50, 79)));
    EXPECT_TRUE(label->getGlyphRect(1).equals(Rect(0, 0, 50, 79)));
    EXPECT_TRUE(label->getGlyphRect(2).equals(Rect(350, 0, 50, 79)));
    EXPECT_EQ(label->getGlyphPosition(2), Vec2(100, 0));

    // A character without a cell is blank but keeps its place.
    label->setString("1-2");
    // '-' comes before '0' in the character set, so its cell number would be negative.
    EXPECT_FALSE(label->hasGlyph(1));
    EXPECT_TRUE(label->getGlyphRect(1).equals(Rect(0, 0, 0, 0)));
    EXPECT_EQ(label->getContentSize(), Size(150, 79));
}

TEST_F(LabelAtlasTest, SeveralRowsOfCells)
{
    writePng("grid.png", 30, 40); // 3 columns x 2 rows of 10 x 20
    LabelAtlas* label = LabelAtlas::create("AE", "grid.png", 10, 20, 'A');
    EXPECT_TRUE(label->getGlyphRect(0).equals(Rect(0, 0, 10, 20)));
    // 'E' is four after 'A': with 3 columns that is column 4 % 3 = 1, row 4 / 3 = 1.
    EXPECT_TRUE(label->getGlyphRect(1).equals(Rect(10, 20, 10, 20)));
    label->setString("G"); // the seventh cell does not exist
    EXPECT_FALSE(label->hasGlyph(0));
}

TEST_F(LabelAtlasTest, MissingGlyphSheetLogsOnceAndStillLaysOut)
{
    LogCapture capture;
    LabelAtlas* label = LabelAtlas::create("42", "noNumber.png", 50, 79, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("noNumber.png"));
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(100, 79));
    EXPECT_FALSE(label->hasGlyph(0));
    // A new text must not report the missing sheet again.
    label->setString("7");
    EXPECT_EQ(capture.lines().size(), 1u);
}
