// The heroine parts' construction, states, catch zone and run notifications, with real bodies in the real world.
#include "ActorStage.h"

#include "GameLogic/PhysicsLogic/PhysicsLogic.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"

#include "engine/effects/Armature.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/FrameTime.h"

#include <algorithm>

namespace ActorsTest {
namespace {

using namespace Bramblewick;
using State = Fsm<SunKite>::State;

// Height in physics units, not points: at 32 points a unit this is 1600 points below the origin.
// It is a fixed height, not an offset from the part, so it holds wherever the part stands.
constexpr float kAwayY = -50.0f;

// A state is a pointer to a SunKite member function, so a test names one as &SunKite::Idle_State
// and the part's state machine compares it with the state it is in now.
bool InState(SunKite* part, State state)
{
    return part->GetFsm()->IsCurrentState(state);
}

/// The catch zone stands where the part's state says: at the head in Active, 327 points up in Happy, far below
/// the world otherwise.
void ExpectBodyWhereStateSays(SunKite* part)
{
    // One physics unit is 32 points, so a part at x 320 must have its body at x 10. The x and the
    // zero angle are checked in every state, because sending the zone away may change only its
    // height.
    const float x = part->getPositionX() / 32.0f;
    EXPECT_FLOAT_EQ(ActorStage::BodyX(part), x);
    EXPECT_FLOAT_EQ(part->GetBody()->GetAngle(), 0.0f);
    // The Active height grows with the part's scale through the collision radius: on a wide screen
    // 209.28 points add 6.54 units. The Happy height is a plain 327 points, about 10.22 units, on
    // either screen.
    if (InState(part, &SunKite::Active_State))
        EXPECT_NEAR(ActorStage::BodyY(part), (part->getPositionY() + part->GetCollisionRadius()) / 32.0f, 1e-5);
    else if (InState(part, &SunKite::Happy_State))
        EXPECT_NEAR(ActorStage::BodyY(part), (part->getPositionY() + 327.0f) / 32.0f, 1e-5);
    else
        EXPECT_FLOAT_EQ(ActorStage::BodyY(part), kAwayY);
}

class SunKiteTest : public ActorStage {};

// The expected radius goes with the scale, both being the same 348.8 points scaled: 0.6 gives
// 209.28 and 0.8 gives 279.04. Change one number of a case and the other must follow.
struct ScreenCase {
    bool wide;
    float scale;
    float radius;
};

class SunKiteScreenTest : public ActorStage, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(SunKiteScreenTest, ScaleRadiusAndCatchBoxFollowTheScreen)
{
    const ScreenCase screen = GetParam();
    // The screen kind is set before the heroine is created, so the parts are built under it.
    // Setting it afterwards would test whether existing parts adapt, which is a different
    // question.
    Profile()->setIsWideScreen(screen.wide);
    CreateHeroine();

    EXPECT_FLOAT_EQ(Profile()->getSkScale(), screen.scale);
    for (SunKite* part : {m_left, m_right}) {
        EXPECT_FLOAT_EQ(part->getScale(), screen.scale);
        EXPECT_NEAR(part->GetCollisionRadius(), screen.radius, 1e-3);
        EXPECT_EQ(part->GetGameObjectType(), GAMEOBJECT_TYPE_HEROINE);
        b2Body* body = part->GetBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetType(), b2_staticBody);
        // The way back from body to game object must work for the parts too, since a contact hands
        // over bodies and fixtures, not actors.
        EXPECT_EQ(PhysicsObject::GetGameObjectFromBody(body), part);
        b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        // Exactly one fixture is expected, so the box measured below is the whole catch zone.
        EXPECT_EQ(fixture->GetNext(), nullptr);
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.3f);
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 1.0f);
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
        // Box2D widens a polygon's bounding box by this skin on each side, so it is taken off
        // before comparing with the size the box was made with.
        const float skin = b2_polygonRadius;
        // The half width is 225 points (225 / 32 = 7.03125) on both screens; only the half height
        // follows the scale, 0.981 units at 0.6 and 1.308 at 0.8.
        EXPECT_NEAR(box.upperBound.x - skin, 7.03125f, 1e-5);
        EXPECT_NEAR(box.upperBound.y - skin, screen.scale * 52.32f / 32.0f, 1e-5);
    }

    // A thrown item's circle follows the same screen rule.
    PhysicsDropCube* item = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(360, 900));
    Frame();
    const float circle = screen.wide ? 0.075f : 0.1f;
    EXPECT_FLOAT_EQ(item->GetBody()->GetFixtureList()->GetShape()->m_radius, circle);
    // A circle's mass is density times area, so this pins a density of 20: about 0.628 for radius
    // 0.1 and 0.353 for 0.075. The narrower item is therefore lighter as well.
    EXPECT_NEAR(item->GetMass(), 20.0f * b2_pi * circle * circle, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Screens, SunKiteScreenTest,
                         ::testing::Values(ScreenCase{true, 0.6f, 209.28f}, ScreenCase{false, 0.8f, 279.04f}));

TEST_F(SunKiteTest, LeftIdlesInViewAndRightHidesAtCreation)
{
    CreateHeroine();
    EXPECT_TRUE(InState(m_left, &SunKite::Idle_State));
    EXPECT_TRUE(m_left->getIsShow());
    EXPECT_TRUE(InState(m_right, &SunKite::Hide_State));
    EXPECT_FALSE(m_right->getIsShow());
    // In these log lines side 1 is the left part and side 0 the right one. The other tests here
    // rely on the same numbers.
    EXPECT_TRUE(m_log.contains("Side = 1, state = Idle"));
    EXPECT_TRUE(m_log.contains("Side = 0, state = Hide"));
    ExpectBodyWhereStateSays(m_left);
    ExpectBodyWhereStateSays(m_right);

    // Everything hangs on the picture; the right part and its armatures appear mirrored.
    EXPECT_FALSE(m_left->getPicture()->isFlippedX());
    EXPECT_TRUE(m_right->getPicture()->isFlippedX());
    EXPECT_FLOAT_EQ(m_left->getPicture()->getAnchorPoint().y, 0.0f);
}

TEST_F(SunKiteTest, HoldingASideBringsThatPartUpAndTheOtherHides)
{
    CreateHeroine();
    RunFor(0.2f); // the hidden right part has slid to the left part's place
    Profile()->setIsRightHold(true);
    // The left part is updated before the right one, which explains the two frames. In this one
    // the left still sees the right hidden and stays idle, then the right enters Show. In the next
    // the left sees it showing and hides, while the right goes on to Active.
    Frame(); // right: Hide -> Show; left still idles
    EXPECT_TRUE(InState(m_right, &SunKite::Show_State));
    EXPECT_TRUE(m_right->getIsShow());
    const auto effects = PlayedEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "SkMove.mp3"), 1) << "it slides home from afar";
    Frame(); // the left part sees the right one showing; the right one becomes active
    EXPECT_TRUE(InState(m_right, &SunKite::Active_State));
    EXPECT_TRUE(InState(m_left, &SunKite::Hide_State));
    EXPECT_FALSE(m_left->getIsShow());
    ExpectBodyWhereStateSays(m_right);
    ExpectBodyWhereStateSays(m_left);

    // Both held: both up. Releasing one makes it hide, because the other is showing.
    Profile()->setIsLeftHold(true);
    RunFor(0.1f);
    EXPECT_TRUE(InState(m_left, &SunKite::Active_State));
    EXPECT_TRUE(InState(m_right, &SunKite::Active_State));
    Profile()->setIsLeftHold(false);
    // A release takes effect in a single frame. What follows depends on the other part: Hide if
    // that one is showing, Idle if it is not, so one part stays in view.
    Frame();
    EXPECT_TRUE(InState(m_left, &SunKite::Hide_State));

    // Releasing the only shown part leaves it idling in view.
    Profile()->setIsRightHold(false);
    Frame();
    EXPECT_TRUE(InState(m_right, &SunKite::Idle_State));
    EXPECT_TRUE(m_right->getIsShow());
    // The longer run shows that the outcome is stable: the idle part does not wake the hidden one,
    // and the two do not keep swapping places.
    RunFor(0.5f);
    EXPECT_TRUE(InState(m_right, &SunKite::Idle_State));
    EXPECT_TRUE(InState(m_left, &SunKite::Hide_State));
    ExpectBodyWhereStateSays(m_right);
    ExpectPlainEffects();
}

TEST_F(SunKiteTest, EachStateShowsItsArmatureAndTheRightOnesAreMirrored)
{
    CreateHeroine();
    // The pointer is kept to compare later, when the part idles for the second time; an equal
    // pointer shows that the armature was reused and not built again.
    engine::Armature* idle = m_left->getIdleArmature();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->getParent(), m_left->getPicture());
    EXPECT_TRUE(idle->isVisible());
    EXPECT_EQ(idle->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(idle->getScaleX(), 1.0f);

    Profile()->setIsLeftHold(true);
    Profile()->setIsRightHold(true);
    RunFor(0.1f);
    EXPECT_FALSE(idle->isVisible());
    ASSERT_NE(m_left->getActiveArmature(), nullptr);
    EXPECT_TRUE(m_left->getActiveArmature()->isVisible());
    engine::Armature* rightActive = m_right->getActiveArmature();
    ASSERT_NE(rightActive, nullptr);
    // Mirroring takes both values. A scale of -1 alone would flip the armature out to the other
    // side of its origin; with the anchor on the right edge, a point at x in a width w lands at w
    // - x, so the armature still covers 0 to w.
    EXPECT_EQ(rightActive->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(rightActive->getScaleX(), -1.0f);

    // Released, the left part idles again with the same armature, made once.
    Profile()->setIsRightHold(false);
    // The right part has to be released first. If the left one were let go while the right was
    // still up, it would go to Hide and the Idle check below would fail.
    Frame();
    Profile()->setIsLeftHold(false);
    Frame();
    ASSERT_TRUE(InState(m_left, &SunKite::Idle_State));
    EXPECT_EQ(m_left->getIdleArmature(), idle);
    EXPECT_TRUE(idle->isVisible());
    EXPECT_FALSE(m_left->getActiveArmature()->isVisible());

    // Crying shows the cry armature, which the end keeps in view until the next run.
    engine::NotificationCenter::getInstance()->postNotification(Notification::RingHitGround);
    // No frame runs between the post and this check: the part changes state inside the
    // notification call, so the armature must already exist when the post returns.
    ASSERT_NE(m_left->getCryArmature(), nullptr);
    EXPECT_TRUE(m_left->getCryArmature()->isVisible());
    // Cry lasts until the part's next update, which moves it on to End.
    Frame();
    ASSERT_TRUE(InState(m_left, &SunKite::End_State));
    EXPECT_TRUE(m_left->getCryArmature()->isVisible());
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    EXPECT_FALSE(m_left->getCryArmature()->isVisible());
}

TEST_F(SunKiteTest, HidingFadesAndSlidesThePictureTowardsTheOtherPart)
{
    CreateHeroine();
    Profile()->setIsRightHold(true);
    RunFor(0.5f);
    ASSERT_TRUE(InState(m_left, &SunKite::Hide_State));
    // The left part's picture slid to 1.6 x the centre's x, in its own node space, and faded out.
    const engine::Vec2 target = m_left->convertToNodeSpace(engine::Vec2(1.6f * 360.0f, 0.0f));
    // The picture is a child of the part, so its position is in the part's own space. That is why
    // the scene x of 576 (1.6 x 360) is converted before comparing.
    EXPECT_NEAR(m_left->getPicture()->getPositionX(), target.x, 1e-3);
    EXPECT_EQ(m_left->getPicture()->getOpacity(), 0);
    // The right one came home and faded in.
    EXPECT_NEAR(m_right->getPicture()->getPositionX(), 0.0f, 1e-3);
    EXPECT_EQ(m_right->getPicture()->getOpacity(), 255);
}

TEST_F(SunKiteTest, CatchZoneIsAwayInEveryStateButActiveAndHappy)
{
    CreateHeroine();
    WatchNotification(Notification::SkEnd);
    // Both parts are checked each time, because an action on one side often changes the state of
    // the other as well.
    auto check = [&] {
        ExpectBodyWhereStateSays(m_left);
        ExpectBodyWhereStateSays(m_right);
    };
    // A scripted run through every state of both parts, checked after every frame.
    const std::vector<std::pair<float, std::function<void()>>> script = {
        {0.2f, [&] { Profile()->setIsLeftHold(true); }},
        {0.2f, [&] { Profile()->setIsRightHold(true); }},
        {0.2f, [&] { Profile()->setIsLeftHold(false); }},
        {0.2f, [&] { Profile()->setIsRightHold(false); }},
        {0.2f, [&] { Profile()->setIsLeftHold(true); }},
        {0.8f, [&] { Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(144, 380)); }}, // caught after about 0.5 s
        {0.3f, [&] { engine::NotificationCenter::getInstance()->postNotification(Notification::RingHitGround); }},
        {0.3f, [&] { engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart); }},
        {0.3f, [&] { Profile()->setIsRightHold(true); }},
        {0.3f, [] {}},
    };
    // Each action runs once, then its seconds are played frame by frame. The steps build on each
    // other: the left side is still held when the heart falls, so an active zone is there to catch
    // it, and still held at the restart, so the left part comes up again.
    for (const auto& [seconds, action] : script) {
        action();
        for (float t = 0; t < seconds; t += engine::kFrameTime) {
            Frame();
            check();
        }
    }
    EXPECT_TRUE(m_log.contains("Side = 1, state = Cry"));
    // The script lasts three seconds. The cap catches a state that writes its line on every update
    // and not just when it is entered.
    EXPECT_LT(m_log.lines().size(), 100u);
    for (const char* state : {"Idle", "Hide", "Show", "Active", "Happy", "Cry", "End", "EndCombine"})
        EXPECT_TRUE(m_log.contains(std::string("state = ") + state)) << state;
    // Only a part that finishes crying announces the end. The other one is sent to EndCombine by
    // that notice and must not post a second.
    EXPECT_EQ(Posted(Notification::SkEnd), 1);
}

TEST_F(SunKiteTest, RingOnTheGroundMakesOnlyTheVisiblePartsCry)
{
    CreateHeroine();
    WatchNotification(Notification::SkEnd);
    Frame();
    // Left idles in view, right is hidden; the ring lands between them.
    Throw(DROP_ITEM_TYPE_RING, engine::Vec2(360, 500));
    // The ring needs time to fall, so the test waits for the end state and not for a fixed time;
    // three seconds is the limit after which it fails.
    ASSERT_TRUE(RunUntil([&] { return InState(m_left, &SunKite::End_State); }, 3.0f));
    EXPECT_TRUE(m_log.contains("Side = 1, state = Cry"));
    EXPECT_FALSE(m_log.contains("Side = 0, state = Cry"));
    // The hidden part skips Cry and End: it is the notice from the left part's end that brings it
    // here.
    EXPECT_TRUE(InState(m_right, &SunKite::EndCombine_State));
    EXPECT_FALSE(m_right->getIsShow());
    EXPECT_TRUE(m_left->getIsShow());
    EXPECT_EQ(Posted(Notification::SkEnd), 1);
    const auto effects = PlayedEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "cry.mp3"), 1);
    ExpectPlainEffects();
}

TEST_F(SunKiteTest, RingLandingWhileActiveIsReportedAfterTheStepAndSendsTheZoneAway)
{
    CreateHeroine();
    Profile()->setIsLeftHold(true);
    RunFor(0.2f);
    ASSERT_TRUE(InState(m_left, &SunKite::Active_State));

    // The landing is reported once the step is over, so the zone the crying part gives up goes far below at
    // once (the part reacts before this later observer).
    bool reportedWhileStepping = true;
    // Both variables start with values that fail the checks below, so the test cannot pass if the
    // observer never runs.
    float bodyYAtReport = 0.0f;
    // The callback refers to local variables of this test, so it must not be called once the test
    // body has returned.
    engine::NotificationCenter::getInstance()->addObserver(
        &m_watchToken,
        [&](engine::Ref*) {
            reportedWhileStepping = Bramblewick::PhysicsLogic::Singleton()->IsStepping();
            bodyYAtReport = BodyY(m_left);
        },
        Notification::RingHitGround);
    Throw(DROP_ITEM_TYPE_RING, engine::Vec2(650, 300)); // beyond the active zone's reach
    ASSERT_TRUE(RunUntil([&] { return InState(m_left, &SunKite::End_State); }, 3.0f));
    // Box2D does not let a body be moved while its world is stepping. A landing reported from
    // inside the step would leave the zone of the crying part up at the head.
    EXPECT_FALSE(reportedWhileStepping);
    EXPECT_FLOAT_EQ(bodyYAtReport, -50.0f);
    EXPECT_TRUE(m_log.contains("Side = 1, state = Cry"));
    EXPECT_FALSE(m_log.contains("Side = 0, state = Cry")) << "the hidden part does not cry";
    EXPECT_TRUE(InState(m_right, &SunKite::EndCombine_State));
    ExpectBodyWhereStateSays(m_left);
    ExpectBodyWhereStateSays(m_right);
}

TEST_F(SunKiteTest, RingLostWhileBothAreUpMakesBothCry)
{
    CreateHeroine();
    Profile()->setIsLeftHold(true);
    Profile()->setIsRightHold(true);
    RunFor(0.2f);
    ASSERT_TRUE(InState(m_left, &SunKite::Active_State));
    ASSERT_TRUE(InState(m_right, &SunKite::Active_State));
    engine::NotificationCenter::getInstance()->postNotification(Notification::RingHitGround);
    // Checked before any frame, while both are still crying. One frame later the first to end has
    // already pulled the other out of Cry.
    EXPECT_TRUE(InState(m_left, &SunKite::Cry_State));
    EXPECT_TRUE(InState(m_right, &SunKite::Cry_State));
    ExpectBodyWhereStateSays(m_left);
    ExpectBodyWhereStateSays(m_right);
    // The left part ends first (the registry's order); the right one, still crying, withdraws.
    Frame();
    EXPECT_TRUE(InState(m_left, &SunKite::End_State));
    EXPECT_TRUE(InState(m_right, &SunKite::EndCombine_State));
    const auto effects = PlayedEffects();
    // Both parts had entered Cry, so the sound was played twice, though only one of them reached
    // End.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "cry.mp3"), 2);
}

TEST_F(SunKiteTest, GameStartFromTheEndShowsLeftAndHidesRight)
{
    CreateHeroine();
    Profile()->setIsRightHold(true);
    RunFor(0.2f);
    engine::NotificationCenter::getInstance()->postNotification(Notification::RingHitGround);
    Frame();
    ASSERT_TRUE(InState(m_right, &SunKite::End_State));
    ASSERT_TRUE(InState(m_left, &SunKite::EndCombine_State));
    // The hold is cleared before the restart, since a held side brings a hidden part up and the
    // right one would not stay in Hide through the next frame.
    Profile()->setIsRightHold(false);

    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    // The restart gives the parts fixed roles whatever they did before: here the right one had the
    // ending and the left one was withdrawn, yet the left one is shown.
    EXPECT_TRUE(InState(m_left, &SunKite::Show_State));
    EXPECT_TRUE(m_left->getIsShow());
    EXPECT_TRUE(InState(m_right, &SunKite::Hide_State));
    EXPECT_FALSE(m_right->getIsShow());
    Frame();
    // Show leads to Idle here because the left side is not held; with the side held it leads to
    // Active.
    EXPECT_TRUE(InState(m_left, &SunKite::Idle_State));
    EXPECT_TRUE(InState(m_right, &SunKite::Hide_State));
    ExpectBodyWhereStateSays(m_left);
    ExpectBodyWhereStateSays(m_right);
}

TEST_F(SunKiteTest, SkEndSendsAPartThatIsNotEndingToEndCombine)
{
    CreateHeroine();
    Profile()->setIsLeftHold(true);
    RunFor(0.1f);
    // The end notice is posted by hand, with no ring lost, so neither part is in End. The active
    // left part and the hidden right one must both withdraw.
    engine::NotificationCenter::getInstance()->postNotification(Notification::SkEnd);
    for (SunKite* part : {m_left, m_right}) {
        EXPECT_TRUE(InState(part, &SunKite::EndCombine_State));
        EXPECT_FALSE(part->getIsShow());
        ExpectBodyWhereStateSays(part);
    }
    EXPECT_TRUE(m_log.contains("Side = 1, state = EndCombine"));
    RunFor(0.3f);
    // Withdrawn to 1.5 x and 0.5 x the centre's x, faded out; holding does not bring them back.
    EXPECT_NEAR(m_left->getPicture()->getPositionX(), m_left->convertToNodeSpace(engine::Vec2(1.5f * 360.0f, 0.0f)).x,
                1e-3);
    EXPECT_NEAR(m_right->getPicture()->getPositionX(), m_right->convertToNodeSpace(engine::Vec2(0.5f * 360.0f, 0.0f)).x,
                1e-3);
    EXPECT_EQ(m_left->getPicture()->getOpacity(), 0);
    // The left side has been held since the start of the test, so this shows that EndCombine
    // ignores the hold.
    EXPECT_TRUE(InState(m_left, &SunKite::EndCombine_State));
}

TEST_F(SunKiteTest, LeavingTheSceneDestroysTheBodyAndListeners)
{
    CreateHeroine();
    Frame();
    b2World* world = PhysicsLogic::Singleton()->GetB2World();
    const int bodies = world->GetBodyCount();
    m_left->Unspawn();
    // The body goes during Unspawn itself, with no frame needed, and only the left part's body
    // goes.
    EXPECT_EQ(world->GetBodyCount(), bodies - 1);
    EXPECT_EQ(m_left->GetBody(), nullptr);
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->isObserved(m_left, Notification::GameStart));
    // The profile and the fixture both let go of the part before the frame in which the registry
    // drops it, so that neither keeps a pointer to it.
    Profile()->setLeftSk(nullptr);
    m_left = nullptr;
    Frame(); // the registry drops the left part
    // With the left part gone, the notice must reach only the right one. A leftover listener would
    // be called for a part that has been dropped.
    engine::NotificationCenter::getInstance()->postNotification(Notification::GameStart);
    EXPECT_TRUE(InState(m_right, &SunKite::Hide_State));
}

} // namespace
} // namespace ActorsTest

namespace ActorsTest {
namespace {

using namespace Bramblewick;

class ActorsWithoutWorldTest : public ActorStage {};

TEST_F(ActorsWithoutWorldTest, BuildNothingAndTheirUpdatesDoNothing)
{
    // The physics world is removed before the actors are created, so they meet its absence while
    // being built and not later in their lives.
    PhysicsLogic::DestroySingleton();
    CreateHeroine();
    CreateCompanion(engine::Vec2(360.0f, 1260.0f));
    RunFor(0.5f); // the registry updates them: no state was started, so nothing runs
    for (PhysicsObject* actor : std::initializer_list<PhysicsObject*>{m_left, m_right, m_heron})
        EXPECT_EQ(actor->GetBody(), nullptr);
    EXPECT_EQ(m_left->GetFsm()->GetCurrentState(), nullptr);
    EXPECT_EQ(m_heron->GetFsm()->GetCurrentState(), nullptr);
    // Without a world a part does not subscribe either; otherwise a restart notice could start
    // states on a part that has no body.
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->isObserved(m_left, Notification::GameStart));
    // Leaving the scene must also work for actors with no body to destroy, and the frame after it
    // lets the registry carry on without them.
    m_left->Unspawn();
    m_heron->Unspawn();
    Frame();
}

} // namespace
} // namespace ActorsTest
