/*
 * Checks the physics singleton against a live Box2D world: gravity and ground, stepping, and body
 * changes asked for during a step. The fixture's helpers put bodies straight into the singleton's
 * world, and Update then drives them. A contact listener calls back into the singleton while the
 * world is locked, so the tests can compare what holds inside the step with what holds after
 * Update returns. The last test uses no fixture and walks through the singleton's own creation and
 * destruction.
 */
#include "support/PhysicsStage.h"

#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObject.h"
#include "engine/time/FrameTime.h"

#include <box2d/box2d.h>

#include <functional>

using namespace Bramblewick;
using PondlightTest::PhysicsStage;

namespace {

/// Runs a callback on every contact begin, inside the world's step.
class CallbackContactListener : public b2ContactListener {
public:
    // Box2D calls this while the world is locked, so a callback may ask PhysicsLogic for changes
    // but cannot move or destroy bodies directly.
    void BeginContact(b2Contact* contact) override
    {
        ++contacts;
        if (onBegin) {
            onBegin(contact);
        }
    }
    // May stay empty, in which case contacts are just counted.
    std::function<void(b2Contact*)> onBegin;
    int contacts = 0;
};

class PhysicsLogicTest : public PhysicsStage {
protected:
    // Box2D copies the definition and clones the shape, so both can be locals. With the default
    // radius the mass is 20 * pi * 0.01, about 0.63.
    b2Body* MakeBall(const b2Vec2& position, b2BodyType type = b2_dynamicBody, float radius = 0.1f)
    {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        b2Body* body = World()->CreateBody(&def);
        b2CircleShape shape;
        shape.m_radius = radius;
        body->CreateFixture(&shape, 20.0f);
        return body;
    }
    // The type is left at Box2D's default, static, so the box hangs in place. SetAsBox takes half
    // extents: a box at y = 2 has its top at 2.5.
    b2Body* MakeBox(const b2Vec2& position)
    {
        b2BodyDef def;
        def.position = position;
        b2Body* body = World()->CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(2.0f, 0.5f);
        body->CreateFixture(&shape, 1.0f);
        return body;
    }
    PhysicsLogic* Physics() { return PhysicsLogic::Singleton(); }
};

TEST_F(PhysicsLogicTest, TheWorldFallsAtFifteenAndTheGroundLiesAlongTheVisibleBottom)
{
    EXPECT_EQ(World()->GetGravity(), b2Vec2(0.0f, -15.0f));
    b2Body* ground = Physics()->GetGroundBody();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GetType(), b2_staticBody);
    EXPECT_EQ(ground->GetUserData().pointer, 0u);
    ASSERT_EQ(ground->GetFixtureList()->GetType(), b2Shape::e_edge);
    auto* edge = static_cast<b2EdgeShape*>(ground->GetFixtureList()->GetShape());
    const float bottom = VisibleRect::bottom().y / PTM_RATIO;
    EXPECT_EQ(edge->m_vertex1, b2Vec2(0.0f, bottom));
    EXPECT_EQ(edge->m_vertex2, b2Vec2(50.0f, bottom));
    EXPECT_EQ(ground->GetFixtureList()->GetNext(), nullptr);
}

TEST_F(PhysicsLogicTest, ABallDroppedOnTheGroundComesToRestOnIt)
{
    b2Body* ball = MakeBall(b2Vec2(5.0f, 3.0f));
    ball->GetFixtureList()->SetRestitution(0.0f);
    for (int i = 0; i < 240; ++i) {
        Physics()->Update(engine::kFrameTime);
    }
    // The centre rests one radius above the edge; the tolerance leaves room for the thin skin
    // Box2D keeps around edges.
    EXPECT_NEAR(ball->GetPosition().y, VisibleRect::bottom().y / PTM_RATIO + 0.1f, 0.02f);
    EXPECT_NEAR(ball->GetLinearVelocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsLogicTest, UpdateStepsByTheGivenTimeAndClearsForces)
{
    // High enough that two steps bring no contact to disturb the velocities.
    b2Body* ball = MakeBall(b2Vec2(5.0f, 30.0f));
    ball->ApplyForceToCenter(b2Vec2(10.0f, 0.0f), true);
    Physics()->Update(0.05f);
    const float vx = ball->GetLinearVelocity().x;
    // Velocity gained is force / mass * time: 10 / 0.63 * 0.05, about 0.8.
    EXPECT_NEAR(vx, 10.0f / ball->GetMass() * 0.05f, 1e-4f);
    EXPECT_NEAR(ball->GetLinearVelocity().y, -15.0f * 0.05f, 1e-5f);
    // A force left uncleared would act again here and double vx.
    Physics()->Update(0.05f);
    EXPECT_FLOAT_EQ(ball->GetLinearVelocity().x, vx) << "the force acted for one step only";
}

TEST_F(PhysicsLogicTest, ABodyMovedFromAContactCallbackEndsExactlyWhereAsked)
{
    CallbackContactListener listener;
    World()->SetContactListener(&listener);
    b2Body* zone = MakeBox(b2Vec2(5.0f, 2.0f));
    // The ball's lowest point is at 2.6, 0.1 above the box, so the contact begins in a later step
    // and not at creation.
    MakeBall(b2Vec2(5.0f, 2.7f));
    bool lockedInside = false;
    listener.onBegin = [&](b2Contact*) {
        lockedInside = World()->IsLocked();
        EXPECT_TRUE(Physics()->IsStepping());
        Physics()->SetBodyTransform(zone, b2Vec2(5.0f, -50.0f), 0.0f);
        // These coordinates are exact in binary floating point, which lets the test compare with
        // EXPECT_EQ.
        Physics()->SetBodyTransform(zone, b2Vec2(7.5f, 10.21875f), 0.25f); // the last request wins
        EXPECT_EQ(zone->GetPosition(), b2Vec2(5.0f, 2.0f)) << "nothing moves inside the step";
    };
    // Stops after the Update that brought the first contact, so the checks below see what that
    // same call left behind.
    for (int i = 0; i < 30 && listener.contacts == 0; ++i) {
        Physics()->Update(engine::kFrameTime);
    }
    ASSERT_EQ(listener.contacts, 1);
    EXPECT_TRUE(lockedInside);
    EXPECT_FALSE(Physics()->IsStepping());
    EXPECT_EQ(zone->GetPosition(), b2Vec2(7.5f, 10.21875f));
    EXPECT_FLOAT_EQ(zone->GetAngle(), 0.25f);
    // The world keeps a plain pointer to the listener, a local, so it is detached before the scope
    // ends.
    World()->SetContactListener(nullptr);
}

TEST_F(PhysicsLogicTest, AMoveOutsideTheStepIsAppliedAtOnce)
{
    b2Body* zone = MakeBox(b2Vec2(5.0f, 2.0f));
    Physics()->SetBodyTransform(zone, b2Vec2(1.0f, -50.0f), 0.0f);
    EXPECT_EQ(zone->GetPosition(), b2Vec2(1.0f, -50.0f));
    // A further step shows that no stale request is left to move the body again.
    Physics()->Update(engine::kFrameTime);
    EXPECT_EQ(zone->GetPosition(), b2Vec2(1.0f, -50.0f));
}

TEST_F(PhysicsLogicTest, ABodyDestroyedInsideTheStepGoesAfterItWithItsPendingMove)
{
    CallbackContactListener listener;
    World()->SetContactListener(&listener);
    b2Body* zone = MakeBox(b2Vec2(5.0f, 2.0f));
    b2Body* ball = MakeBall(b2Vec2(5.0f, 2.7f));
    const int bodiesBefore = World()->GetBodyCount();
    listener.onBegin = [&](b2Contact*) {
        // Queued before the destruction, this move must be dropped with the ball, while the zone's
        // move below still takes effect.
        Physics()->SetBodyTransform(ball, b2Vec2(1.0f, 1.0f), 0.0f);
        Physics()->DestroyBody(ball);
        Physics()->DestroyBody(ball); // twice is harmless
        EXPECT_TRUE(Physics()->IsBodyDestroyPending(ball));
        Physics()->SetBodyTransform(ball, b2Vec2(2.0f, 2.0f), 0.0f); // ignored: the body is going
        Physics()->SetBodyTransform(zone, b2Vec2(5.0f, -50.0f), 0.0f);
    };
    for (int i = 0; i < 30 && listener.contacts == 0; ++i) {
        Physics()->Update(engine::kFrameTime);
    }
    ASSERT_EQ(listener.contacts, 1);
    EXPECT_EQ(World()->GetBodyCount(), bodiesBefore - 1);
    // The ball is freed by now: the pointer may be passed on but not dereferenced.
    EXPECT_FALSE(Physics()->IsBodyDestroyPending(ball));
    EXPECT_EQ(zone->GetPosition(), b2Vec2(5.0f, -50.0f));
    World()->SetContactListener(nullptr);
}

TEST_F(PhysicsLogicTest, DestroyingOutsideTheStepIsImmediateAndNullIsIgnored)
{
    b2Body* ball = MakeBall(b2Vec2(5.0f, 20.0f));
    const int bodiesBefore = World()->GetBodyCount();
    Physics()->DestroyBody(ball);
    Physics()->DestroyBody(nullptr);
    Physics()->SetBodyTransform(nullptr, b2Vec2(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(World()->GetBodyCount(), bodiesBefore - 1);
}

TEST_F(PhysicsLogicTest, APhysicsObjectCopiesItsBodyToItsNode)
{
    struct Ball : PhysicsObject {
        void Make(b2World* world)
        {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(3.0f, 4.0f);
            def.angle = 0.5f;
            // The link has to be in the definition before CreateBody copies it;
            // GetGameObjectFromBody finds the object through it.
            SetBodyDefUserData(def, this);
            m_body = world->CreateBody(&def);
        }
    };
    auto* ball = new Ball();
    EXPECT_EQ(ball->GetGameObjectType(), GAMEOBJECT_TYPE_PHYSICS);
    ball->StateUpdate(engine::kFrameTime); // no body yet: nothing happens
    EXPECT_EQ(ball->getPosition(), engine::Vec2(0.0f, 0.0f));
    ball->Make(World());
    EXPECT_EQ(PhysicsObject::GetGameObjectFromBody(ball->GetBody()), ball);
    ball->StateUpdate(engine::kFrameTime);
    // 32 pixels to the metre: 3 * 32 = 96 and 4 * 32 = 128. The angle changes sign and goes from
    // radians to degrees, 0.5 becoming about -28.65.
    EXPECT_EQ(ball->getPosition(), engine::Vec2(96.0f, 128.0f));
    EXPECT_FLOAT_EQ(ball->getRotation(), -0.5f * 57.29578f);
    // The body goes first, since its user data points at the ball.
    Physics()->DestroyBody(ball->GetBody());
    ball->release();
}

// A plain TEST, because the singleton must not exist when it starts.
TEST(PhysicsLogicLifecycleTest, TheWorldLivesFromCreationToDestruction)
{
    EXPECT_FALSE(PhysicsLogic::IsSingletonCreated());
    PhysicsLogic::CreateSingleton();
    ASSERT_TRUE(PhysicsLogic::IsSingletonCreated());
    EXPECT_NE(PhysicsLogic::Singleton()->GetB2World(), nullptr);
    // The one body of a new world is the ground.
    EXPECT_EQ(PhysicsLogic::Singleton()->GetB2World()->GetBodyCount(), 1);
    PhysicsLogic::DestroySingleton();
    EXPECT_FALSE(PhysicsLogic::IsSingletonCreated());
}

} // namespace
