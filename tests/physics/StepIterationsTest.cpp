// The world is stepped with 6 velocity and 2 position iterations: a pile of boxes settles exactly as in a
// reference world stepped so, and not as with more iterations.
#include "support/PhysicsStage.h"

#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "engine/time/FrameTime.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

using namespace Bramblewick;
using PondlightTest::PhysicsStage;

namespace {

/// Ground edge as the game's world has it, then three boxes dropped onto each other.
std::vector<b2Body*> BuildPile(b2World& world, bool withGround)
{
    // The game's world already has its ground. A reference world gets a clone of that same edge,
    // so PhysicsLogic must exist when this runs.
    if (withGround) {
        const b2Fixture* groundFixture = PhysicsLogic::Singleton()->GetGroundBody()->GetFixtureList();
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        ground->CreateFixture(groundFixture->GetShape(), 0.0f);
    }
    std::vector<b2Body*> boxes;
    for (int i = 0; i < 3; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Each box is shifted by 0.3 and turned by 0.2 more than the one below: (5, 1), (5.3,
        // 2.1), (5.6, 3.2). The uneven pile makes the result sensitive to the solver's iterations.
        def.position.Set(5.0f + 0.3f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i));
        def.angle = 0.2f * static_cast<float>(i);
        b2Body* box = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(0.5f, 0.5f);
        box->CreateFixture(&shape, 1.0f)->SetFriction(0.3f);
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<b2Vec2> Positions(const std::vector<b2Body*>& bodies)
{
    std::vector<b2Vec2> positions;
    for (const b2Body* body : bodies) {
        positions.push_back(body->GetPosition());
    }
    return positions;
}

// The bodies die with the local world on return, so their positions are copied out first.
std::vector<b2Vec2> SettleReference(int velocityIterations, int positionIterations, int frames, float dt)
{
    b2World world(b2Vec2(0.0f, -15.0f));
    world.SetAllowSleeping(true);
    const std::vector<b2Body*> boxes = BuildPile(world, true);
    for (int i = 0; i < frames; ++i) {
        world.Step(dt, velocityIterations, positionIterations);
        world.ClearForces();
    }
    return Positions(boxes);
}

class StepIterationsTest : public PhysicsStage {};

TEST_F(StepIterationsTest, APileSettlesAsWithSixVelocityAndTwoPositionIterations)
{
    const int frames = 90;
    const std::vector<b2Body*> boxes = BuildPile(*World(), false);
    for (int i = 0; i < frames; ++i) {
        PhysicsLogic::Singleton()->Update(engine::kFrameTime);
    }
    const std::vector<b2Vec2> game = Positions(boxes);

    const std::vector<b2Vec2> expected = SettleReference(6, 2, frames, engine::kFrameTime);
    // If other counts ended in the same place, the comparison below would prove nothing. The
    // second check changes the position iterations alone.
    ASSERT_NE(SettleReference(8, 3, frames, engine::kFrameTime), expected)
        << "the pile must tell the iteration counts apart";
    ASSERT_NE(SettleReference(6, 3, frames, engine::kFrameTime), expected);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Exact equality is intended: the same bodies, created in the same order and stepped
        // alike, give the same floats, and any tolerance could hide a different count.
        EXPECT_EQ(game[i].x, expected[i].x) << "box " << i;
        EXPECT_EQ(game[i].y, expected[i].y) << "box " << i;
    }
}

} // namespace
