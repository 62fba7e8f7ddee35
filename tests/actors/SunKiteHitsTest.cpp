// What catches and hits do to a heroine part: real items falling on real bodies, and the hit events.
#include "ActorStage.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "utilities/Random/GameRandom.h"

#include "engine/effects/Armature.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <cstdlib>

namespace ActorsTest {
namespace {

using namespace Bramblewick;
using State = Fsm<SunKite>::State;

bool InState(SunKite* part, State state)
{
    return part->GetFsm()->IsCurrentState(state);
}

} // namespace

static int Count(const std::vector<std::string>& effects, const std::string& name)
{
    return static_cast<int>(std::count(effects.begin(), effects.end(), name));
}

static void Dispatch(const char* name, SunKite* part)
{
    engine::EventCustom event(name);
    event.setUserData(part);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

namespace {

class SunKiteHitsTest : public ActorStage {
protected:
    /// Both parts made, the left one held until it is active.
    void ActivateLeft()
    {
        CreateHeroine();
        Profile()->setIsLeftHold(true);
        RunFor(0.1f);
        ASSERT_TRUE(InState(m_left, &SunKite::Active_State));
    }
    /// An item dropped from just above the left part's catch zone.
    PhysicsDropCube* DropOnLeft(EDropItemType type, float height = 400.0f)
    {
        return Throw(type, engine::Vec2(m_left->getPositionX(), height));
    }
};

struct LoveCase {
    int costume;
    unsigned corvane, rennick, halvery;
};

class SunKiteRingTest : public SunKiteHitsTest, public ::testing::WithParamInterface<LoveCase> {};

TEST_P(SunKiteRingTest, CaughtRingScoresAndFeedsTheCostumesLoveInterest)
{
    const LoveCase love = GetParam();
    Profile()->setMhShowIndex(love.costume);
    Profile()->setScore(4);
    Profile()->setBestScore(5);
    WatchNotification(Notification::NeedUpdateNum);
    WatchNotification(Notification::OnSkRingHit);
    ActivateLeft();

    // Two rings one after the other: the score passes the best score and both rise together.
    for (int ring = 0; ring < 2; ++ring) {
        const int before = Profile()->getScore();
        DropOnLeft(DROP_ITEM_TYPE_RING);
        ASSERT_TRUE(RunUntil([&] { return Profile()->getScore() == before + 1; }, 2.0f));
        RunFor(0.3f);
    }
    EXPECT_EQ(Profile()->getScore(), 6);
    EXPECT_EQ(Profile()->getBestScore(), 6);
    EXPECT_EQ(Profile()->getLoveStatusCorvane(), 2 * love.corvane);
    EXPECT_EQ(Profile()->getLoveStatusRennick(), 2 * love.rennick);
    EXPECT_EQ(Profile()->getLoveStatusHalvery(), 2 * love.halvery);
    EXPECT_EQ(Posted(Notification::NeedUpdateNum), 2);
    EXPECT_EQ(Posted(Notification::OnSkRingHit), 2);
    EXPECT_EQ(m_posted.front(), Notification::NeedUpdateNum);
    EXPECT_EQ(Count(PlayedEffects(), "Eat.mp3"), 2);
    ExpectPlainEffects();
    // A catch does not change the part's state.
    EXPECT_TRUE(InState(m_left, &SunKite::Active_State));
}

INSTANTIATE_TEST_SUITE_P(Costumes, SunKiteRingTest,
                         ::testing::Values(LoveCase{4, 1, 0, 0}, LoveCase{5, 0, 1, 0}, LoveCase{6, 0, 0, 1},
                                           LoveCase{1, 1, 0, 0}));

TEST_F(SunKiteHitsTest, RingCaughtWithEffectsOffIsSilent)
{
    Profile()->setIsDisableEffectMusic(true);
    ActivateLeft();
    DropOnLeft(DROP_ITEM_TYPE_RING);
    ASSERT_TRUE(RunUntil([&] { return Profile()->getScore() == 1; }, 2.0f));
    EXPECT_TRUE(PlayedEffects().empty());
}

TEST_F(SunKiteHitsTest, HeartsKeepAnActivePartHappyUntilOneSecondAfterTheLast)
{
    WatchNotification(Notification::OnSkHeartHit);
    ActivateLeft();

    DropOnLeft(DROP_ITEM_TYPE_HEART);
    ASSERT_TRUE(RunUntil([&] { return Profile()->getFlowerNum() == 1; }, 2.0f));
    EXPECT_TRUE(InState(m_left, &SunKite::Happy_State));
    // The switch happened inside the step; the zone stands 327 points up once the step is over.
    EXPECT_NEAR(BodyY(m_left), 327.0f / 32.0f, 1e-5);
    EXPECT_TRUE(m_left->getPicture()->getChildrenCount() > 0) << "the sparkle plays";

    // More hearts, each within 0.8 s of the last, land on the raised zone and keep the part happy.
    for (int heart = 2; heart <= 3; ++heart) {
        RunFor(0.4f);
        DropOnLeft(DROP_ITEM_TYPE_HEART, 420.0f);
        ASSERT_TRUE(RunUntil([&] { return Profile()->getFlowerNum() == heart; }, 0.8f));
        EXPECT_TRUE(InState(m_left, &SunKite::Happy_State));
        EXPECT_LT(m_left->getHappyTime(), 0.05f);
    }

    // One second after the last heart the part is active again, its zone back at the head.
    RunFor(0.95f);
    EXPECT_TRUE(InState(m_left, &SunKite::Happy_State));
    RunFor(0.1f);
    EXPECT_TRUE(InState(m_left, &SunKite::Active_State));
    EXPECT_NEAR(BodyY(m_left), m_left->GetCollisionRadius() / 32.0f, 1e-5);
    // Happy all along: entered once, left once.
    EXPECT_EQ(m_log.count("Side = 1, state = Happy"), 1);
    EXPECT_EQ(m_log.count("Side = 1, state = Active"), 2);
    EXPECT_EQ(Posted(Notification::OnSkHeartHit), 3);
    EXPECT_EQ(Count(PlayedEffects(), "EatHeart.mp3"), 3);
    ExpectPlainEffects();
}

TEST_F(SunKiteHitsTest, HappyPartReleasedHidesOrIdles)
{
    ActivateLeft();
    DropOnLeft(DROP_ITEM_TYPE_HEART);
    ASSERT_TRUE(RunUntil([&] { return InState(m_left, &SunKite::Happy_State); }, 2.0f));
    Profile()->setIsLeftHold(false);
    Frame();
    EXPECT_TRUE(InState(m_left, &SunKite::Idle_State));
    EXPECT_FLOAT_EQ(BodyY(m_left), -50.0f);
}

TEST_F(SunKiteHitsTest, HeartEventOutsideActiveAndHappyPaysWithoutChangingState)
{
    CreateHeroine();
    Frame();
    ASSERT_TRUE(InState(m_left, &SunKite::Idle_State));
    const size_t childrenBefore = m_left->getPicture()->getChildrenCount();
    Dispatch(CustomEvent::SkHeartHit, m_left);
    EXPECT_EQ(Profile()->getFlowerNum(), 1);
    EXPECT_TRUE(InState(m_left, &SunKite::Idle_State));
    EXPECT_EQ(m_left->getPicture()->getChildrenCount(), childrenBefore + 1);
    // The sparkle (seven frames of 0.1 s) leaves when it has played.
    RunFor(0.8f);
    EXPECT_EQ(m_left->getPicture()->getChildrenCount(), childrenBefore);
    // Only the named part reacts: the right one receives the event too.
    EXPECT_TRUE(InState(m_right, &SunKite::Hide_State));
}

TEST_F(SunKiteHitsTest, EndingPartsIgnoreHeartsAndFireBalls)
{
    CreateHeroine();
    engine::NotificationCenter::getInstance()->postNotification(Notification::SkEnd);
    ASSERT_TRUE(InState(m_left, &SunKite::EndCombine_State));
    Dispatch(CustomEvent::SkHeartHit, m_left);
    Dispatch(CustomEvent::SkFireBallHit, m_left);
    Dispatch(CustomEvent::SkFireBallHit, m_right);
    EXPECT_EQ(Profile()->getFlowerNum(), 0);
    EXPECT_TRUE(InState(m_left, &SunKite::EndCombine_State));
    EXPECT_TRUE(InState(m_right, &SunKite::EndCombine_State));
    EXPECT_TRUE(PlayedEffects().empty());
}

TEST_F(SunKiteHitsTest, FireBallEventNamingOnePartLeavesTheOther)
{
    CreateHeroine();
    Frame();
    Dispatch(CustomEvent::SkFireBallHit, m_right);
    EXPECT_TRUE(InState(m_right, &SunKite::Explode_State));
    EXPECT_TRUE(m_right->getIsShow());
    EXPECT_TRUE(InState(m_left, &SunKite::Idle_State));
}

TEST_F(SunKiteHitsTest, FireBallOnAnActivePartExplodesItThenEnds)
{
    WatchNotification(Notification::SkEnd);
    ActivateLeft();
    DropOnLeft(DROP_ITEM_TYPE_FIREBALL);
    // The hit comes inside the step; the registry's update of the same frame already ends the run.
    ASSERT_TRUE(RunUntil([&] { return InState(m_left, &SunKite::End_State); }, 2.0f));
    EXPECT_TRUE(m_log.contains("Side = 1, state = Explode"));
    EXPECT_TRUE(m_left->getIsExploding()) << "the explosion still plays";
    engine::Node* explosion = m_left->getPicture()->getChildByTag(Tag::kExplosion);
    ASSERT_NE(explosion, nullptr);
    EXPECT_FLOAT_EQ(explosion->getPositionX(), -0.25f * m_left->getPicture()->getContentSize().width);
    EXPECT_FLOAT_EQ(explosion->getScale(), 1.5f);
    EXPECT_EQ(explosion->getLocalZOrder(), ZOrder::kPartEffect);
    EXPECT_TRUE(m_left->getActiveArmature()->isVisible()) << "kept in view while the explosion plays";
    EXPECT_FLOAT_EQ(BodyY(m_left), -50.0f);
    EXPECT_TRUE(InState(m_right, &SunKite::EndCombine_State));
    EXPECT_EQ(Posted(Notification::SkEnd), 1);

    // Six frames of 0.1 s later the burnt part replaces the explosion.
    RunFor(0.65f);
    EXPECT_FALSE(m_left->getIsExploding());
    EXPECT_EQ(m_left->getPicture()->getChildByTag(Tag::kExplosion), nullptr);
    EXPECT_NE(m_left->getPicture()->getChildByTag(Tag::kBurntPart), nullptr);
    EXPECT_FALSE(m_left->getActiveArmature()->isVisible());
    EXPECT_FALSE(m_left->getIdleArmature()->isVisible());
    const auto effects = PlayedEffects();
    ASSERT_EQ(Count(effects, "Explode.mp3"), 1);
    ASSERT_EQ(Count(effects, "EatFire.mp3"), 1);
    EXPECT_LT(std::find(effects.begin(), effects.end(), "Explode.mp3"),
              std::find(effects.begin(), effects.end(), "EatFire.mp3"));
    ExpectPlainEffects();

    // A new run clears the burnt part.
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    EXPECT_EQ(m_left->getPicture()->getChildByTag(Tag::kBurntPart), nullptr);
    EXPECT_TRUE(InState(m_left, &SunKite::Show_State));
}

/// A side fire ball thrown from beyond the left edge at the right part, low as the spawner throws it.
PhysicsDropCube* SideFireBall(ActorStage& stage, engine::Node* scene)
{
    (void)stage;
    auto* ball = new PhysicsDropCube(DROP_ITEM_TYPE_FIREBALL);
    ball->setIsFromSide(true);
    ball->setTime(1.2f);
    ball->setHeight(350.0f);
    ball->setPosition(engine::Vec2(-40.0f, 60.0f));
    scene->addChild(ball);
    return ball;
}

TEST_F(SunKiteHitsTest, SideFireBallThroughAShowingPartsHeadBandExplodesIt)
{
    Bramblewick::GameSrand(7);
    CreateHeroine();
    Profile()->setIsRightHold(true);
    RunFor(0.2f);
    ASSERT_TRUE(InState(m_right, &SunKite::Active_State));
    SideFireBall(*this, m_scene);
    ASSERT_TRUE(RunUntil([&] { return InState(m_right, &SunKite::End_State); }, 4.0f));
    EXPECT_TRUE(m_log.contains("Side = 0, state = Explode"));
    EXPECT_TRUE(InState(m_left, &SunKite::EndCombine_State));
}

TEST_F(SunKiteHitsTest, HiddenPartLetsASideFireBallGlidePast)
{
    Bramblewick::GameSrand(7);
    CreateHeroine();
    Frame();
    ASSERT_FALSE(m_right->getIsShow());
    PhysicsDropCube* ball = SideFireBall(*this, m_scene);
    ball->retain();
    ASSERT_TRUE(RunUntil([&] { return ball->getParent() == nullptr; }, 6.0f));
    ball->release();
    EXPECT_TRUE(InState(m_right, &SunKite::Hide_State));
    EXPECT_TRUE(InState(m_left, &SunKite::Idle_State));
    EXPECT_FALSE(m_log.contains("state = Explode"));
}

} // namespace
} // namespace ActorsTest

namespace ActorsTest {
namespace {

using namespace Bramblewick;

class SunKiteSoundTest : public ActorStage, public ::testing::WithParamInterface<bool> {};

TEST_P(SunKiteSoundTest, EverySoundPlaysOnlyWhileEffectsAreOn)
{
    const bool effectsOff = GetParam();
    Profile()->setIsDisableEffectMusic(effectsOff);
    CreateHeroine();
    RunFor(0.2f);
    Profile()->setIsLeftHold(true);
    RunFor(0.1f);
    Throw(DROP_ITEM_TYPE_RING, engine::Vec2(144, 400));
    ASSERT_TRUE(RunUntil([&] { return Profile()->getScore() == 1; }, 2.0f));
    Dispatch(CustomEvent::SkHeartHit, m_left);
    Profile()->setIsRightHold(true);
    RunFor(0.1f);
    Dispatch(CustomEvent::SkFireBallHit, m_right);
    RunFor(0.7f);
    Profile()->setIsLeftHold(false);
    Profile()->setIsRightHold(false);
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    engine::NotificationCenter::getInstance()->postNotification(Notification::RingHitGround);
    Frame();

    const auto effects = PlayedEffects();
    if (effectsOff) {
        EXPECT_TRUE(effects.empty());
        return;
    }
    // The right part slides home from the left part's place, and the left one from where it withdrew.
    const std::vector<std::pair<const char*, int>> expected = {
        {"Eat.mp3", 1}, {"EatHeart.mp3", 1}, {"SkMove.mp3", 2}, {"Explode.mp3", 1}, {"EatFire.mp3", 1}, {"cry.mp3", 1}};
    for (const auto& [sound, times] : expected)
        EXPECT_EQ(Count(effects, sound), times) << sound;
    ExpectPlainEffects();
}

INSTANTIATE_TEST_SUITE_P(EffectsOnAndOff, SunKiteSoundTest, ::testing::Bool());

} // namespace
} // namespace ActorsTest
