/*
 * Plays frame animations on a sprite, mostly in steps of 0.05 s, and checks which frame is shown.
 * The frames lie side by side in one picture, so the x of the sprite's texture rectangle names the
 * frame: 900 is the fourth of 300 pixels. The fixture holds a renderer attachment, with which the
 * frames in between reach the sprite; a test that drops it sees a frame when the animation ends or
 * is stopped. Other tests cover loops, unequal frame lengths, restoring the first picture and a
 * missing file.
 */
#include "PictureTestSupport.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/core/Log.h"
#include "engine/effects/Animate.h"
#include "engine/effects/Animation.h"
#include "engine/effects/AnimationFrame.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/time/Director.h"

#include <optional>
#include <vector>

using namespace engine;
using picture_test::PictureTest;

namespace {

// Frames cut from a picture by rectangles, the way the explosion is made: six of 300 x 400 side by side.
Animation* explosion(float delay)
{
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(SpriteFrame::create("exploreSFX.png", Rect(300.0f * i, 0, 300, 400)));
    }
    return Animation::createWithSpriteFrames(frames, delay);
}

// Left edge of the part of the picture on show: frame index times 300 for the frames used here.
float shownX(const Sprite* sprite)
{
    return sprite->getTextureRect().origin.x;
}

} // namespace

class AnimateTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // 1800 is six frames of 300, so the last rectangle of explosion() ends exactly at the
        // picture's edge.
        writePng("exploreSFX.png", 1800, 400);
        runScene();
        m_sprite = Sprite::create();
        m_scene->addChild(m_sprite);
    }

    Sprite* m_sprite{nullptr};
    // Attached as soon as the fixture is built; reset() detaches it, which a test does before it
    // starts its action.
    std::optional<RendererAttachment> m_drawing{std::in_place}; // the frames in between are for a renderer
};

TEST_F(AnimateTest, WithoutARendererOnlyTheFrameReachedAtTheEndIsShown)
{
    m_drawing.reset();
    Animate* animate = Animate::create(explosion(0.1f));
    // The index is read from the action while it runs, so the test holds a reference of its own
    // until the release below.
    animate->retain();
    m_sprite->runAction(animate);
    step(5, 0.05f); // 0.25 s: the third frame reached, none shown
    EXPECT_EQ(animate->getCurrentFrameIndex(), 2);
    // The sprite was made without a picture, so a size of zero shows that no frame has been put on
    // it yet.
    EXPECT_EQ(m_sprite->getContentSize(), Size(0, 0));
    step(10, 0.05f); // over: the last frame stays, as when drawn
    EXPECT_FLOAT_EQ(shownX(m_sprite), 1500);
    EXPECT_EQ(m_sprite->getContentSize(), Size(300, 400));
    animate->release();

    // Stopped half-way, the sprite keeps the frame reached.
    Sprite* stopped = Sprite::create();
    m_scene->addChild(stopped);
    stopped->runAction(Animate::create(explosion(0.1f)));
    step(7, 0.05f); // 0.35 s: the fourth frame
    // Stopping has to put the frame on the sprite here, as nothing was shown on the way: 0.35 s
    // lies in the fourth frame, at 3 x 300 = 900.
    stopped->stopAllActions();
    EXPECT_FLOAT_EQ(shownX(stopped), 900);
}

TEST_F(AnimateTest, DurationIsFramesTimesDelayTimesLoops)
{
    Animation* animation = explosion(0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), 0.6f);
    // Set on the animation before a new Animate is made from it: 6 frames x 0.1 s x 3 loops = 1.8
    // s.
    animation->setLoops(3);
    EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), 1.8f);
}

TEST_F(AnimateTest, ShowsEachFrameForItsDelay)
{
    m_sprite->runAction(Animate::create(explosion(0.1f)));
    // Instants after the start (frames of 0.05 s) and the frame shown then.
    const std::vector<std::pair<int, float>> expected = {{1, 0}, {3, 300}, {5, 600}, {7, 900}, {9, 1200}, {11, 1500}};
    int frame = 0;
    for (const auto& [frames, x] : expected) {
        // The table counts steps from the start, so only the difference to the previous row is
        // run.
        step(frames - frame, 0.05f);
        frame = frames;
        EXPECT_FLOAT_EQ(shownX(m_sprite), x) << "after " << frames * 0.05f << " s";
        EXPECT_EQ(m_sprite->getContentSize(), Size(300, 400));
    }
    step(10, 0.05f);
    EXPECT_FLOAT_EQ(shownX(m_sprite), 1500); // the last frame stays
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FramesOfDifferentLengths)
{
    // A throwaway one-pixel frame serves to get at the texture, which the three frames below then
    // share.
    Texture2D* texture = SpriteFrame::create("exploreSFX.png", Rect(0, 0, 1, 1))->getTexture();
    std::vector<AnimationFrame*> frames = {
        AnimationFrame::create(SpriteFrame::createWithTexture(texture, Rect(0, 0, 300, 400)), 1.0f),
        AnimationFrame::create(SpriteFrame::createWithTexture(texture, Rect(300, 0, 300, 400)), 3.0f),
        AnimationFrame::create(SpriteFrame::createWithTexture(texture, Rect(600, 0, 300, 400)), 2.0f),
    };
    // The second argument is the length of one unit and each frame brings its number of units: 1 +
    // 3 + 2 = 6 units, 0.6 s in all.
    Animation* animation = Animation::create(frames, 0.1f); // 0.1 s, 0.3 s, 0.2 s
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    m_sprite->runAction(animate);
    // The second frame lasts from 0.1 to 0.4 s, so it is checked twice, at 0.15 and 0.35 s; the
    // third is checked at 0.45 and 0.55 s.
    const std::vector<std::pair<int, float>> expected = {{1, 0}, {3, 300}, {7, 300}, {9, 600}, {11, 600}};
    int frame = 0;
    for (const auto& [frames, x] : expected) {
        step(frames - frame, 0.05f);
        frame = frames;
        EXPECT_FLOAT_EQ(shownX(m_sprite), x) << "after " << frames * 0.05f << " s";
    }
}

TEST_F(AnimateTest, LoopsStartAgainFromTheFirstFrame)
{
    Animation* animation = explosion(0.1f);
    animation->setLoops(2);
    m_sprite->runAction(Animate::create(animation));
    step(11, 0.05f); // 0.55 s: last frame of the first loop
    EXPECT_FLOAT_EQ(shownX(m_sprite), 1500);
    // One loop lasts 0.6 s, so 0.65 s is 0.05 s into the second and x drops from 1500 back to 0.
    step(2, 0.05f); // 0.65 s: first frame again
    EXPECT_FLOAT_EQ(shownX(m_sprite), 0);
    step(4, 0.05f); // 0.85 s
    EXPECT_FLOAT_EQ(shownX(m_sprite), 600);
}

TEST_F(AnimateTest, SequencedCallComesWhenTheAnimationEnds)
{
    int calledAtFrame = -1;
    int frame = 0;
    m_sprite->runAction(
        Sequence::create(Animate::create(explosion(0.1f)), CallFunc::create([&] { calledAtFrame = frame; }), nullptr));
    // The loop uses the captured variable itself, so the callback records the number of the step
    // that is running; -1 would mean it never came.
    for (frame = 1; frame <= 20; ++frame) {
        step(1, 0.05f);
    }
    // 0.6 s of frames of 0.05 s: the call comes on the twelfth frame, not before.
    EXPECT_EQ(calledAtFrame, 12);
}

struct RestoreCase {
    const char* name;
    bool drawn;
    Size shownHalfWay; ///< what the sprite shows 0.15 s in: a frame when drawn, else still the original
};

// GoogleTest finds this by its name and argument types and prints the case by name in its
// messages.
void PrintTo(const RestoreCase& c, std::ostream* os)
{
    *os << c.name;
}

class AnimateRestoreTest : public AnimateTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(AnimateRestoreTest, RestoresTheOriginalFrameWhenAsked)
{
    // Both cases share the body and differ in the attachment, which has to go before the action
    // starts.
    if (!GetParam().drawn)
        m_drawing.reset();
    writePng("rest.png", 30, 20);
    // The original picture is set before the action runs, and its 30 x 20 size differs from the
    // 300 x 400 frames, so the size alone tells which one is shown.
    m_sprite->setTexture("rest.png");
    Animation* animation = explosion(0.1f);
    animation->setRestoreOriginalFrame(true);
    m_sprite->runAction(Animate::create(animation));
    step(3, 0.05f);
    EXPECT_EQ(m_sprite->getContentSize(), GetParam().shownHalfWay);
    // Brings the time to 1.15 s, well past the 0.6 s of the animation, so the original must be
    // back.
    step(20, 0.05f);
    EXPECT_EQ(m_sprite->getContentSize(), Size(30, 20));
}

INSTANTIATE_TEST_SUITE_P(Renderer, AnimateRestoreTest,
                         ::testing::Values(RestoreCase{"Drawn", true, Size(300, 400)},
                                           RestoreCase{"WithoutARenderer", false, Size(30, 20)}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

TEST_F(AnimateTest, MissingPictureStillTakesItsTime)
{
    // Capturing starts before the frames are created, because the missing file is logged at that
    // point.
    LogCapture capture;
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 2; ++i) {
        frames.push_back(SpriteFrame::create("C_sunKite_Explode.png", Rect(300.0f * i, 0, 300, 436)));
    }
    EXPECT_EQ(capture.lines().size(), 1u); // once, however often it is asked for
    EXPECT_TRUE(capture.contains("C_sunKite_Explode.png"));
    bool done = false;
    m_sprite->runAction(Sequence::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)),
                                         CallFunc::create([&] { done = true; }), nullptr));
    // Two frames of 0.1 s make 0.2 s: after three steps, 0.15 s, the call is still due, and the
    // fourth step brings it.
    step(3, 0.05f);
    EXPECT_FALSE(done);
    EXPECT_EQ(m_sprite->getContentSize(), Size(0, 0));
    step(1, 0.05f);
    EXPECT_TRUE(done);
}
