// The launch values the scene gives each thrown item: start point, flight time, speed, the side fire ball's height,
// and the throw sounds.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "VisibleRect.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace SceneTest {
namespace {

using Bramblewick::DROP_ITEM_TYPE_FIREBALL;
using Bramblewick::DROP_ITEM_TYPE_HEART;
using Bramblewick::DROP_ITEM_TYPE_RING;
using Bramblewick::PhysicsDropCube;
using Bramblewick::SunKite;
using Bramblewick::VisibleRect;

/// A run in its first phase whose companion has joined the registry; the heroine's end is not heard.
struct Thrower {
    // The order matters: the run has to be started before its observer is removed, and the frame
    // comes last so that the companion is registered before the first throw.
    explicit Thrower(const GameHarness::Options& options = {}) : game(options)
    {
        game.startRun();
        // Without its observer the scene does not react to the heroine's end, so items landing
        // while a test steps through several seconds cannot stop the run.
        engine::NotificationCenter::getInstance()->removeObserver(game.scene(), Bramblewick::Notification::SkEnd);
        game.frame();
    }

    /// Throws one item from the companion where it stands now and returns it.
    PhysicsDropCube* throwOne(Bramblewick::EMoveDirectionStrategy strategy, int kind, bool allowFromSide)
    {
        // CreatePhysicsCube's result is not used; the new item is found as the one pointer missing
        // from the list taken before the throw.
        const auto before = game.dropItems();
        game.scene()->CreatePhysicsCube(strategy, kind, allowFromSide);
        PhysicsDropCube* added = nullptr;
        for (PhysicsDropCube* item : game.dropItems()) {
            if (std::find(before.begin(), before.end(), item) == before.end()) {
                EXPECT_EQ(added, nullptr) << "one companion throws one item";
                added = item;
            }
        }
        // Null when nothing was thrown, which is why the tests check the result before using it.
        return added;
    }

    /// Drop height in metres from the companion to the catching point of the part.
    float dropHeight(const SunKite* part) const
    {
        // Measures from the companion down to the top of the part's collision circle, at 32 pixels
        // to the metre, then takes off 87.2 pixels times the heroine's scale. At a scale of 1 that
        // last step is 2.725 metres.
        const engine::Vec2 from = game.scene()->getMoonHeron()->getPosition();
        return (from.y - part->getPositionY() - part->GetCollisionRadius()) / 32.0f -
               game.profile()->getSkScale() * 87.2f / 32.0f;
    }

    // Counts from the start of the recording, so a test compares the numbers before and after its
    // throw.
    int playedCount(const std::string& effect) const
    {
        const auto effects = game.audio()->getPlayedEffects();
        return static_cast<int>(std::count(effects.begin(), effects.end(), effect));
    }

    GameHarness game;
};

struct ThrownCase {
    const char* name;
    Bramblewick::EMoveDirectionStrategy strategy;
    int kind;
    bool allowFromSide; // false, or true for a kind that is never thrown from the side
    const char* sound;
};

void PrintTo(const ThrownCase& c, std::ostream* os)
{
    *os << c.name;
}

class ThrownLaunch : public ::testing::TestWithParam<ThrownCase> {};

// Works the launch out independently from the positions and compares it with what the item was
// given. No time passes between reading the positions and throwing, so both sides use the same
// ones.
TEST_P(ThrownLaunch, StartsUnderTheCompanionAndReachesTheHomeOfItsPart)
{
    const ThrownCase c = GetParam();
    Thrower thrower;
    SceneMainMenu* scene = thrower.game.scene();
    const bool right = c.strategy == Bramblewick::MOVE_TO_RIGHT_PART;
    const SunKite* part = right ? scene->getRightSunKite() : scene->getLeftSunKite();
    // The aim is the home position kept in the profile, while the height is taken from where the
    // part is now.
    const float homeX = right ? thrower.game.profile()->getRightSkPos().x : thrower.game.profile()->getLeftSkPos().x;
    const engine::Vec2 from = scene->getMoonHeron()->getPosition();
    const float h = thrower.dropHeight(part);
    // The flight time is a root of h and the speed is divided by that time, so a height of zero or
    // less would make the expected values meaningless.
    ASSERT_GT(h, 0.0f);
    const int soundsBefore = thrower.playedCount(c.sound);

    PhysicsDropCube* item = thrower.throwOne(c.strategy, c.kind, c.allowFromSide);
    ASSERT_NE(item, nullptr);

    EXPECT_EQ(item->GetDetailTypeIndex(), c.kind);
    EXPECT_FALSE(item->getIsFromSide());
    EXPECT_FLOAT_EQ(item->getPositionX(), from.x);
    EXPECT_FLOAT_EQ(item->getPositionY(), from.y - scene->getMoonHeron()->GetCollisionRadius());
    // Time to fall h metres from rest at 15 metres per second squared: 7.5 metres take 1 second,
    // 30 metres take 2.
    const float t = static_cast<float>(std::sqrt(2.0 * h / 15.0));
    EXPECT_NEAR(item->getTime(), t, 1e-5f);
    // The sideways distance is covered evenly during the fall. With 160 pixels to go in 1 second
    // the speed is 160 / 32 = 5 metres per second, and it is negative towards the left.
    EXPECT_NEAR(item->getSpeed(), (homeX - from.x) / (t * 32.0f), 1e-4f);
    EXPECT_EQ(thrower.playedCount(c.sound), soundsBefore + 1);
}

// The ring is thrown with the side allowed and still has to start under the companion, since the
// permission matters for fire balls alone.
INSTANTIATE_TEST_SUITE_P(Kinds, ThrownLaunch,
                         ::testing::Values(ThrownCase{"RingAtTheRightPart", Bramblewick::MOVE_TO_RIGHT_PART,
                                                      DROP_ITEM_TYPE_RING, true, "throw_normal.mp3"},
                                           ThrownCase{"HeartAtTheLeftPart", Bramblewick::MOVE_TO_LEFT_PART,
                                                      DROP_ITEM_TYPE_HEART, false, "throw_normal.mp3"},
                                           ThrownCase{"FireBallNotFromTheSide", Bramblewick::MOVE_TO_LEFT_PART,
                                                      DROP_ITEM_TYPE_FIREBALL, false, "throw_fireball.mp3"}),
                         [](const ::testing::TestParamInfo<ThrownCase>& info) { return std::string(info.param.name); });

TEST(Launch, AFireBallFromTheSideStartsAQuarterScreenOutsideTheEdgeOfItsPartSilently)
{
    Thrower thrower;
    SceneMainMenu* scene = thrower.game.scene();
    // Half of the distance from the centre to the edge, thus a quarter of the width: with 720
    // visible pixels the ball starts 180 outside.
    const float w = (VisibleRect::center().x - VisibleRect::left().x) * 0.5f;
    struct Side {
        Bramblewick::EMoveDirectionStrategy strategy;
        const SunKite* part;
        engine::Vec2 start;
    };
    const Side sides[] = {
        {Bramblewick::MOVE_TO_RIGHT_PART, scene->getRightSunKite(), VisibleRect::rightBottom() + engine::Vec2(w, 0)},
        {Bramblewick::MOVE_TO_LEFT_PART, scene->getLeftSunKite(), VisibleRect::leftBottom() - engine::Vec2(w, 0)},
    };
    const size_t effectsBefore = thrower.game.audio()->getPlayedEffects().size();
    for (const Side& side : sides) {
        SCOPED_TRACE(side.strategy == Bramblewick::MOVE_TO_RIGHT_PART ? "right" : "left");
        const float h = thrower.dropHeight(side.part);
        PhysicsDropCube* ball = thrower.throwOne(side.strategy, DROP_ITEM_TYPE_FIREBALL, true);
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(ball->getIsFromSide());
        EXPECT_FLOAT_EQ(ball->getPositionX(), side.start.x);
        EXPECT_FLOAT_EQ(ball->getPositionY(), side.start.y);
        // A ball from the side is given a tenth more than the plain fall time, so 7.5 metres take
        // 1.1 seconds.
        EXPECT_NEAR(ball->getTime(), static_cast<float>(std::sqrt(2.0 * h / 15.0) * 1.1), 1e-5f);
        // The height is handed to the ball in pixels, so the metres are turned back: 7.5 metres
        // are 240 pixels.
        EXPECT_NEAR(ball->getHeight(), h * 32.0f, 1e-3f);
    }
    EXPECT_EQ(thrower.game.audio()->getPlayedEffects().size(), effectsBefore) << "a side fire ball comes silently";
}

TEST(Launch, TheCompanionsWalkChoosesThePartItThrowsAt)
{
    Thrower thrower;
    SceneMainMenu* scene = thrower.game.scene();
    const Bramblewick::MoonHeron* companion = scene->getMoonHeron();
    // The companion turns by itself, so the test steps the game until it walks the wanted way and
    // gives up after 8 seconds.
    ASSERT_TRUE(thrower.game.stepUntil([&] { return companion->IsMoveToLeft(); }, 8.0f));
    const float fromX = companion->getPositionX();
    PhysicsDropCube* towardsRight = thrower.throwOne(Bramblewick::MOVE_BY_COMPANION, DROP_ITEM_TYPE_RING, false);
    ASSERT_NE(towardsRight, nullptr);
    // The product is positive when speed and distance have the same sign, so the check holds on
    // whichever side of the target the companion stands.
    EXPECT_GT(towardsRight->getSpeed() * (thrower.game.profile()->getRightSkPos().x - fromX), 0.0f)
        << "walking left, it throws at the right part";
    // Speed times time times 32 is the distance travelled in pixels, and it has to end at the
    // part's home.
    EXPECT_NEAR(towardsRight->getSpeed() * towardsRight->getTime() * 32.0f,
                thrower.game.profile()->getRightSkPos().x - fromX, 1e-2f);

    ASSERT_TRUE(thrower.game.stepUntil([&] { return companion->IsMoveToRight(); }, 8.0f));
    // Read again because the companion has walked on since the first throw.
    const float fromX2 = companion->getPositionX();
    PhysicsDropCube* towardsLeft = thrower.throwOne(Bramblewick::MOVE_BY_COMPANION, DROP_ITEM_TYPE_RING, false);
    ASSERT_NE(towardsLeft, nullptr);
    EXPECT_NEAR(towardsLeft->getSpeed() * towardsLeft->getTime() * 32.0f,
                thrower.game.profile()->getLeftSkPos().x - fromX2, 1e-2f)
        << "walking right, it throws at the left part";
}

TEST(Launch, WithEffectsOffNothingIsHeard)
{
    GameHarness::Options options;
    options.prepareProfile = [](Bramblewick::MainCharacter* profile) { profile->setIsDisableEffectMusic(true); };
    Thrower thrower(options);
    const size_t effectsBefore = thrower.game.audio()->getPlayedEffects().size();
    // Both throws would be heard with effects on: the ring has the normal sound, and the fire ball
    // has its own because it does not come from the side. The switch to the crazy phase would add
    // a third.
    ASSERT_NE(thrower.throwOne(Bramblewick::MOVE_TO_LEFT_PART, DROP_ITEM_TYPE_RING, false), nullptr);
    ASSERT_NE(thrower.throwOne(Bramblewick::MOVE_TO_RIGHT_PART, DROP_ITEM_TYPE_FIREBALL, false), nullptr);
    thrower.game.scene()->GetFsm()->SwitchState(&SceneMainMenu::Run_Crazy_State);
    EXPECT_EQ(thrower.game.audio()->getPlayedEffects().size(), effectsBefore);
}

TEST(Launch, TheCrazyPhaseCallsForItWithASound)
{
    Thrower thrower;
    const int before = thrower.playedCount("comeon.mp3");
    thrower.game.scene()->GetFsm()->SwitchState(&SceneMainMenu::Run_Crazy_State);
    EXPECT_EQ(thrower.playedCount("comeon.mp3"), before + 1);
    // Leaving the crazy phase for another one must not repeat the call, so the count stays one
    // above the start.
    thrower.game.scene()->GetFsm()->SwitchState(&SceneMainMenu::Run_Happy_State);
    EXPECT_EQ(thrower.playedCount("comeon.mp3"), before + 1) << "only the crazy phase calls";
}

} // namespace
} // namespace SceneTest
