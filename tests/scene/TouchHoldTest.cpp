// The multi-touch holds, sent through the view as a device would.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"

#include "engine/device/GLView.h"
#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

// On a 720 x 1280 screen the halves meet at x = 360; stay clear of the pause button at the top left.
const engine::Vec2 kLeft(150.0f, 500.0f);
const engine::Vec2 kLeft2(250.0f, 300.0f);
const engine::Vec2 kRight(550.0f, 500.0f);
const engine::Vec2 kRight2(650.0f, 300.0f);
const engine::Vec2 kCentreLine(360.0f, 500.0f);

// Each test gets its own harness with a run already started. Touches go in through the harness,
// and the results are read in two places: the hold flags from the profile and the finger counts
// from the scene.
class TouchHolds : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = std::make_unique<GameHarness>();
        // The scene has no touch listener until the run starts, so without this post the touches
        // below would not be counted.
        engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::GameStart);
    }
    bool left() const { return game->profile()->getIsLeftHold(); }
    bool right() const { return game->profile()->getIsRightHold(); }
    std::unique_ptr<GameHarness> game;
};

TEST_F(TouchHolds, TwoFingersOnOneHalf)
{
    game->touchDown(1, kRight);
    game->touchDown(2, kRight2);
    EXPECT_TRUE(right());
    EXPECT_FALSE(left());
    // The half's count goes from 2 to 1 here, and the hold lasts as long as the count is above
    // zero.
    game->touchUp(1, kRight);
    EXPECT_TRUE(right()) << "one finger is still down";
    game->touchUp(2, kRight2);
    EXPECT_FALSE(right());
    EXPECT_EQ(game->scene()->getRightTouchCount(), 0);
}

TEST_F(TouchHolds, BothHalvesAtOnce)
{
    game->touchDown(1, kLeft);
    game->touchDown(2, kRight);
    EXPECT_TRUE(left());
    EXPECT_TRUE(right());
    game->touchUp(1, kLeft);
    EXPECT_FALSE(left());
    EXPECT_TRUE(right());
}

TEST_F(TouchHolds, DraggingAcrossTheMiddleMovesTheHold)
{
    game->touchDown(1, kLeft);
    ASSERT_TRUE(left());
    game->touchMove(1, kLeft2); // within the half: nothing changes
    EXPECT_TRUE(left());
    EXPECT_EQ(game->scene()->getLeftTouchCount(), 1);
    // Crossing the middle takes the finger off the left count and adds it to the right one, though
    // it was never lifted.
    game->touchMove(1, kRight);
    EXPECT_FALSE(left());
    EXPECT_TRUE(right());
    game->touchMove(1, kLeft);
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());
    game->touchUp(1, kLeft);
    EXPECT_FALSE(left());
    // Both counts are back at zero after two crossings and one lift, so no crossing counted the
    // finger twice or left it behind.
    EXPECT_EQ(game->scene()->getLeftTouchCount(), 0);
    EXPECT_EQ(game->scene()->getRightTouchCount(), 0);
}

TEST_F(TouchHolds, TheCentreLineCountsAsLeft)
{
    game->touchDown(1, kCentreLine);
    EXPECT_TRUE(left());
    EXPECT_FALSE(right());
    // One point decides the half: x = 360 is still left, x = 361 is right.
    game->touchMove(1, kCentreLine + engine::Vec2(1.0f, 0.0f));
    EXPECT_TRUE(right());
    EXPECT_FALSE(left());
}

TEST_F(TouchHolds, CancelledTouchesEndLikeLiftedOnes)
{
    game->touchDown(1, kLeft);
    game->touchDown(2, kRight);
    // Neither finger is lifted here, so the cancel alone has to release both halves.
    game->view()->cancelAllTouches();
    EXPECT_FALSE(left());
    EXPECT_FALSE(right());
}

TEST_F(TouchHolds, AFingerFromBeforeTheResetDrivesItsCountBelowZero)
{
    game->touchDown(1, kRight);
    ASSERT_TRUE(right());
    // A second start sets the count back to zero while finger 1 is still down. Its lift then takes
    // the count to -1, finger 2 brings it to 0 and finger 3 to 1, which is the first value that
    // counts as a hold.
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::GameStart);
    EXPECT_FALSE(right());
    game->touchUp(1, kRight);
    EXPECT_EQ(game->scene()->getRightTouchCount(), -1);
    EXPECT_FALSE(right());
    game->touchDown(2, kRight);
    EXPECT_EQ(game->scene()->getRightTouchCount(), 0);
    EXPECT_FALSE(right()) << "not held until the count is above zero";
    game->touchDown(3, kRight2);
    EXPECT_TRUE(right());
}

TEST(TouchHoldsBeforeTheRun, NoHoldIsCountedDuringTheTitle)
{
    // GameStart is not posted here, so the scene is still in the title.
    GameHarness game;
    EXPECT_FALSE(game.scene()->hasTouchListener());
    game.touchDown(1, kLeft);
    EXPECT_FALSE(game.profile()->getIsLeftHold());
    EXPECT_EQ(game.scene()->getLeftTouchCount(), 0);
}

TEST(TouchHoldsBeforeTheRun, ResumingFromThePauseClearsTheHolds)
{
    GameHarness game;
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::GameStart);
    game.touchDown(1, kLeft);
    ASSERT_TRUE(game.profile()->getIsLeftHold());
    game.scene()->setIsPaused(true);
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::GameContinueFromPauseLayer);
    // Finger 1 was never lifted, so it is the resume that clears the flag and the count.
    EXPECT_FALSE(game.profile()->getIsLeftHold());
    EXPECT_EQ(game.scene()->getLeftTouchCount(), 0);
    // The listener must be there after the resume, or new touches would go uncounted for the rest
    // of the run.
    EXPECT_TRUE(game.scene()->hasTouchListener());
}

} // namespace
} // namespace SceneTest
