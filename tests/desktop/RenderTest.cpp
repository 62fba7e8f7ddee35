// Off-screen pictures of the real game checked against its node tree.

#include "DesktopGame.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Scene/SceneMainMenu.h"
#include "SceneRenderer.h"
#include "VisibleRect.h"
#include "drawing/SdlDrawCanvas.h"
#include "drawing/TextureStore.h"

#include "engine/device/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"

#include <vector>

namespace platform::desktop {

namespace {

// Sample (column, row) is the pixel at (column * 6, row * 6), so comparing frames reads one pixel
// in 36.
constexpr int kGrid = 6; // pixels between samples

struct Samples {
    int columns = 0, rows = 0;
    std::vector<SDL_Color> colours;
    // No range check: column and row must lie below columns and rows. The index relies on Sample
    // filling the colours row by row.
    SDL_Color At(int column, int row) const { return colours[static_cast<std::size_t>(row * columns + column)]; }
};

Samples Sample(const SurfaceCanvas& canvas)
{
    Samples samples;
    // Whole division drops a partial last step, which keeps every sample on the canvas: a width of
    // 100 gives 16 columns, the last at pixel 90.
    samples.columns = canvas.Width() / kGrid;
    samples.rows = canvas.Height() / kGrid;
    for (int row = 0; row < samples.rows; ++row)
        for (int column = 0; column < samples.columns; ++column)
            samples.colours.push_back(canvas.PixelAt(column * kGrid, row * kGrid));
    return samples;
}

/// The node's content rectangle on the canvas (output pixels, origin top left).
engine::Rect OutputBox(const engine::Node& node, const ScreenFit& fit)
{
    const engine::GLView& view = *engine::Director::getInstance()->getOpenGLView();
    const engine::Size size = node.getContentSize();
    // Read from right to left: the node's own coordinates go to the world first, then from the
    // design's space to output pixels.
    return (SceneRenderer::DesignToOutput(view, fit) * node.getNodeToWorldTransform())
        .apply(engine::Rect(0, 0, size.width, size.height));
}

// Edges count as inside. A positive margin widens the box on all four sides and a negative one
// shrinks it, which the mirroring test uses to stay clear of the edges.
bool Inside(const engine::Rect& box, float x, float y, float margin)
{
    return x >= box.getMinX() - margin && x <= box.getMaxX() + margin && y >= box.getMinY() - margin &&
           y <= box.getMaxY() + margin;
}

/// Draws with the node shown and hidden: every changed sample must lie in its box, and some must change.
void ExpectDrawnOnlyInItsBox(const Samples& shown, const Samples& hidden, const engine::Rect& box)
{
    int changedInside = 0, samplesInside = 0, changedOutside = 0;
    for (int row = 0; row < shown.rows; ++row)
        for (int column = 0; column < shown.columns; ++column) {
            // A tolerance of 0, so the slightest change of colour counts.
            const bool changed = !Near(shown.At(column, row), hidden.At(column, row), 0);
            const float x = static_cast<float>(column * kGrid), y = static_cast<float>(row * kGrid);
            // The two pixels of margin let a blended edge spill just past the computed box without
            // counting as drawn outside.
            if (Inside(box, x, y, 2.0f)) {
                ++samplesInside;
                changedInside += changed;
            } else {
                changedOutside += changed;
            }
        }
    EXPECT_EQ(changedOutside, 0);
    // Stops here for a box that holds no samples, where the share below would say nothing.
    ASSERT_GT(samplesInside, 0);
    // A quarter is enough because see-through parts, or parts the colour of what lies behind,
    // don't change. Of 200 samples inside, more than 50 must.
    EXPECT_GT(changedInside, samplesInside / 4) << changedInside << " of " << samplesInside;
}

bool IsShown(const engine::Node* node)
{
    if (!node || !node->isRunning())
        return false;
    // A node's own flag says nothing about its parents, and one hidden ancestor hides it too, so
    // the whole chain up to the root is checked.
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

} // namespace

class RenderTest : public DesktopGame {
protected:
    /// Samples of the frame as it stands, with the node shown and then hidden.
    void PaintShownAndHidden(engine::Node& node, Samples& shown, Samples& hidden)
    {
        // Each frame is sampled before the next is painted, since both use the same canvas.
        // Afterwards the canvas still holds the frame without the node. The node is left visible
        // whatever it was before, so it should be visible on entry.
        Paint();
        shown = Sample(Canvas());
        node.setVisible(false);
        Paint();
        hidden = Sample(Canvas());
        node.setVisible(true);
    }
};

TEST_F(RenderTest, TheTitleCardLandsInTheUpperHalf)
{
    Launch();
    Run(4.0f);
    engine::Node* title = Scene()->getTitleNode();
    ASSERT_NE(title, nullptr);
    engine::Sprite* card = nullptr;
    // The card is told from the title's other children by its z order of 1. Should that child not
    // be a sprite, the cast gives null and the assertion below stops the test.
    for (engine::Node* child : title->getChildren())
        if (child->getLocalZOrder() == 1)
            card = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->hasPicture());

    Samples shown, hidden;
    PaintShownAndHidden(*card, shown, hidden);
    const engine::Rect box = OutputBox(*card, Fit());
    // The output's y grows downwards, so the upper half has the smaller values.
    EXPECT_LT(box.getMidY(), Canvas().Height() / 2.0f);
    EXPECT_GT(box.getMinY(), 0.0f); // landed: wholly on screen
    ExpectDrawnOnlyInItsBox(shown, hidden, box);
}

TEST_F(RenderTest, APicturesPixelsAreDecodedForTheRendererAndKeptOnlyThere)
{
    Launch();
    Run(4.0f);
    engine::Sprite* card = nullptr;
    for (engine::Node* child : Scene()->getTitleNode()->getChildren())
        if (child->getLocalZOrder() == 1)
            card = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(card, nullptr);
    engine::Texture2D* picture = card->getTexture();
    ASSERT_NE(picture, nullptr);
    // The size must be known without decoded pixels, so this has to be checked before the first
    // Paint.
    EXPECT_FALSE(picture->hasPixelsInMemory()) << "nothing drew it yet: only its size is known";
    EXPECT_GT(picture->getPixelsWide(), 0);

    Paint();
    const Samples first = Sample(Canvas());
    EXPECT_FALSE(picture->hasPixelsInMemory()) << "the renderer holds the only copy";
    Paint();
    const Samples again = Sample(Canvas());
    // Counts equal samples and compares with the total, so a single differing sample fails the
    // test.
    int same = 0;
    for (std::size_t i = 0; i < first.colours.size(); ++i)
        same += Near(first.colours[i], again.colours[i], 0);
    EXPECT_EQ(same, static_cast<int>(first.colours.size()));
    EXPECT_FALSE(picture->hasPixelsInMemory());
    // Frames that stay the same are drawn from the kept backgrounds by now: still the same pixels.
    Paint();
    Paint();
    const Samples kept = Sample(Canvas());
    // Compared with the first frame again rather than the second, so small drifts from frame to
    // frame couldn't add up unnoticed.
    same = 0;
    for (std::size_t i = 0; i < first.colours.size(); ++i)
        same += Near(first.colours[i], kept.colours[i], 0);
    EXPECT_EQ(same, static_cast<int>(first.colours.size()));
    // Asked again, the engine decodes the file once more.
    EXPECT_EQ(picture->getPixels().size(), static_cast<std::size_t>(picture->getPixelsWide()) *
                                               static_cast<std::size_t>(picture->getPixelsHigh()) * 4u);
}

TEST_F(RenderTest, APlayButtonIsDrawnWhereItsNodeIs)
{
    Launch();
    // Waits up to 8 seconds for the button and all its parents to be visible.
    ASSERT_TRUE(RunUntil([this] { return IsShown(Scene()->getPlayButton()); }, 8.0f));
    Run(1.0f);
    engine::ui::Button* play = Scene()->getPlayButton();
    Samples shown, hidden;
    PaintShownAndHidden(*play, shown, hidden);
    const engine::Rect box = OutputBox(*play, Fit());
    ExpectDrawnOnlyInItsBox(shown, hidden, box);
    // Its centre is the button's own picture, not what lies behind it.
    const int column = static_cast<int>(box.getMidX()) / kGrid, row = static_cast<int>(box.getMidY()) / kGrid;
    // The division rounds down to the sample at or just before the centre: a centre at 200 gives
    // index 33, which is pixel 198.
    EXPECT_FALSE(Near(shown.At(column, row), hidden.At(column, row), 0));
}

TEST_F(RenderTest, TheEndPageDimmerDarkensTheScreenByAlpha179)
{
    Launch();
    UseScript("play,tutorial"); // then no hold: the first ring reaches the ground and the run ends
    // The node is looked up by name and is null until the end page adds it; the wait gives up
    // after 90 seconds.
    ASSERT_TRUE(RunUntil([this] { return Scene()->getChildByName("BackLayerColor") != nullptr; }, 90.0f));
    Run(1.5f);
    auto* dimmer = dynamic_cast<engine::LayerColor*>(Scene()->getChildByName("BackLayerColor"));
    ASSERT_NE(dimmer, nullptr);
    // The fade must be over: the sums below hold for an opacity of exactly 179.
    EXPECT_EQ(dimmer->getDisplayedOpacity(), 179);

    Samples dimmed, plain;
    // The frame with the node shown comes first, so it is the dimmed one.
    PaintShownAndHidden(*dimmer, dimmed, plain);
    int darkenedBy179 = 0, brighter = 0;
    for (std::size_t i = 0; i < dimmed.colours.size(); ++i) {
        const SDL_Color before = plain.colours[i], after = dimmed.colours[i];
        // Black at alpha 179 leaves 76/255 of each channel: 200 becomes 59. The tolerance of 2
        // below takes up differences in rounding.
        auto dim = [](Uint8 c) { return static_cast<Uint8>(c * (255 - 179) / 255); };
        darkenedBy179 += Near(after, SDL_Color{dim(before.r), dim(before.g), dim(before.b), 255}, 2);
        // One step of slack per channel. The sum is done in int, so 255 + 1 doesn't wrap round to
        // 0.
        brighter += after.r > before.r + 1 || after.g > before.g + 1 || after.b > before.b + 1;
    }
    EXPECT_EQ(brighter, 0);
    // The end page's labels and buttons lie over the dimmer; the rest of the screen is darkened.
    EXPECT_GT(darkenedBy179, static_cast<int>(dimmed.colours.size()) * 6 / 10);
}

TEST_F(RenderTest, TheFlippedRightPartIsDrawnMirrored)
{
    Launch();
    Run(0.5f);
    Bramblewick::SunKite* right = Scene()->getRightSunKite();
    ASSERT_NE(right, nullptr);
    engine::Sprite* picture = right->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isFlippedX());

    // Show a lopsided picture in the right part's own sprite, with the part's other pictures out of the way.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        Bramblewick::MainCharacter::LocalizedPicture("title_name"));
    ASSERT_NE(frame, nullptr);
    picture->setSpriteFrame(frame);
    // From here on the test changes the live scene, so each value is kept and put back after the
    // drawing.
    const bool wasVisible = right->isVisible();
    const engine::GLubyte wasOpacity = picture->getOpacity();
    picture->setOpacity(255);
    const engine::Vec2 wasAt = right->getPosition();
    right->setVisible(true);
    right->setPosition(Bramblewick::VisibleRect::center()); // on screen whatever its state
    const engine::Rect placed = OutputBox(*picture, Fit());
    // Moves the part sideways towards the middle of the canvas, so that both halves of the picture
    // have room there. The position moved is the part's, while the box measured is its picture's.
    right->setPosition(right->getPosition() + engine::Vec2(Canvas().Width() * 0.5f - placed.getMidX(), 0.0f));
    std::vector<engine::Node*> hiddenSiblings;
    // Just the children that were visible are noted, so putting them back doesn't show one that
    // was hidden before.
    for (engine::Node* child : right->getChildren())
        if (child != picture && child->isVisible()) {
            child->setVisible(false);
            hiddenSiblings.push_back(child);
        }

    // Draws this part alone rather than the whole scene. Each object is built from the one before,
    // so they must be declared in this order and are destroyed in reverse.
    TextureStore textures(Canvas().Renderer());
    SdlDrawCanvas drawing(Canvas().Renderer(), textures);
    SceneRenderer renderer(drawing);
    const engine::GLView& view = *engine::Director::getInstance()->getOpenGLView();
    renderer.Draw(*right, view, Fit());
    const Samples flipped = Sample(Canvas());
    // Measured after the last move, so the mirror column below comes from where the picture was
    // really drawn.
    const engine::Rect box = OutputBox(*picture, Fit());
    // The plain picture must be the second one drawn, because the comparison below reads it
    // straight from the canvas. Flipping the sprite back afterwards changes the node, not the
    // pixels.
    picture->setFlippedX(false);
    renderer.Draw(*right, view, Fit());
    const Samples plain = Sample(Canvas());
    picture->setFlippedX(true);
    for (engine::Node* child : hiddenSiblings)
        child->setVisible(true);
    right->setVisible(wasVisible);
    picture->setOpacity(wasOpacity);
    right->setPosition(wasAt);

    // Mirrored about the picture's centre column: compare each sample with the one across that column.
    const float centre = box.getMidX();
    int compared = 0, mirrored = 0, differentFromPlain = 0;
    for (int row = 0; row < flipped.rows; ++row)
        for (int column = 0; column < flipped.columns; ++column) {
            const float x = static_cast<float>(column * kGrid), y = static_cast<float>(row * kGrid);
            // The point as far to the other side of the centre column: with the centre at 120, x =
            // 90 gives 150.
            const float across = 2.0f * centre - x;
            // Leaves out a band of 3 pixels along the edges, where blending with the background
            // differs, and points whose mirror image falls off the canvas.
            if (!Inside(box, x, y, -3.0f) || across < 0 || across >= static_cast<float>(Canvas().Width()))
                continue;
            ++compared;
            // The canvas still holds the plain picture.
            const SDL_Color plainAcross = Canvas().PixelAt(static_cast<int>(std::lround(across)), row * kGrid);
            // The mirrored point seldom falls on the sampling grid, so it is read from the canvas
            // at the nearest pixel. That can be up to half a pixel off, hence the wide tolerance
            // of 40.
            mirrored += Near(flipped.At(column, row), plainAcross, 40);
            differentFromPlain += !Near(flipped.At(column, row), plain.At(column, row), 0);
        }
    // Too few samples would make the shares below meaningless.
    ASSERT_GT(compared, 100);
    // Nine in ten must match: of 200 compared, more than 180.
    EXPECT_GT(mirrored, compared * 9 / 10) << mirrored << " of " << compared;
    EXPECT_GT(differentFromPlain, compared / 10); // the picture is lopsided: flipping shows
}

} // namespace platform::desktop
