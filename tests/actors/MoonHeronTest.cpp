// The companion's walk, turns and body, stepped frame by frame.
#include "ActorStage.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"

#include "engine/effects/Armature.h"

namespace ActorsTest {
namespace {

using namespace Bramblewick;

class MoonHeronTest : public ActorStage {
protected:
    /// Heroine home points at 144 and 576 on the 720-point screen; the companion starts in the middle.
    void CreateAll()
    {
        CreateHeroine();
        CreateCompanion(engine::Vec2(360.0f, 1260.0f));
    }
};

TEST_F(MoonHeronTest, ScaleFollowsTheScreen)
{
    for (const auto& [wide, scale] : {std::pair{true, 0.5f}, std::pair{false, 0.6f}}) {
        // Set before the companion is made, so each pass creates one under its own screen setting.
        Profile()->setIsWideScreen(wide);
        CreateCompanion(engine::Vec2(360.0f, 1260.0f));
        EXPECT_FLOAT_EQ(Profile()->getMhScale(), scale);
        EXPECT_FLOAT_EQ(m_heron->getScale(), scale);
        EXPECT_EQ(m_heron->GetGameObjectType(), GAMEOBJECT_TYPE_COMPANION);
        ASSERT_NE(m_heron->getArmature(), nullptr);
        // The armature's content size is unscaled, so the scale is applied here: a height of 200
        // at 0.5 gives a radius of 50.
        EXPECT_FLOAT_EQ(m_heron->GetCollisionRadius(), m_heron->getArmature()->getContentSize().height * 0.5f * scale);
        // The first companion leaves before the second pass makes another in the same scene.
        m_heron->Unspawn();
        Frame();
    }
}

TEST_F(MoonHeronTest, WalksEdgeToEdgeInThreeSecondsAndTurnsAtEachEnd)
{
    CreateAll();
    // Before the first update it idles: neither walk.
    EXPECT_FALSE(m_heron->IsMoveToLeft());
    EXPECT_FALSE(m_heron->IsMoveToRight());

    Frame();
    EXPECT_TRUE(m_heron->IsMoveToLeft());
    EXPECT_FALSE(m_heron->IsMoveToRight());
    // The first leg is only 216 points, giving 2.25; a full leg of 432 over the same 96 gives 4.5.
    // Speed follows the leg's length, so a short leg also takes three seconds.
    EXPECT_FLOAT_EQ(m_heron->getSpeed(), (360.0f - 144.0f) / 96.0f);
    EXPECT_FLOAT_EQ(m_heron->getArmature()->getOrbitAngle(), 0.0f);

    RunFor(1.5f);
    EXPECT_NEAR(m_heron->getPositionX(), 360.0f - 0.5f * 216.0f, 2.0f) << "half way after 1.5 s";
    RunFor(1.5f);
    EXPECT_TRUE(m_heron->IsMoveToRight());
    EXPECT_FALSE(m_heron->IsMoveToLeft());
    // With the single frame above, slightly more than three seconds have passed, so the companion
    // has turned and may already be a little way back from the edge. The tolerance of 4 points
    // covers that.
    EXPECT_NEAR(m_heron->getPositionX(), 144.0f, 4.0f);
    EXPECT_FLOAT_EQ(m_heron->getSpeed(), 4.5f) << "432 points in 3 s";
    EXPECT_FLOAT_EQ(m_heron->getArmature()->getOrbitAngle(), 180.0f) << "turned at once to face right";

    RunFor(3.0f);
    EXPECT_TRUE(m_heron->IsMoveToLeft());
    EXPECT_NEAR(m_heron->getPositionX(), 576.0f, 4.0f);
    EXPECT_FLOAT_EQ(m_heron->getSpeed(), 4.5f);
    // A full turn may be stored as 360 instead of 0; the remainder accepts both.
    EXPECT_FLOAT_EQ(std::fmod(m_heron->getArmature()->getOrbitAngle(), 360.0f), 0.0f) << "back to the first facing";

    RunFor(3.0f);
    EXPECT_TRUE(m_heron->IsMoveToRight());
    EXPECT_NEAR(m_heron->getPositionX(), 144.0f, 4.0f);
    EXPECT_FLOAT_EQ(m_heron->getPositionY(), 1260.0f);
}

TEST_F(MoonHeronTest, WalkTimeDoesNotDependOnFrameLength)
{
    CreateAll();
    Frame(0.05f);
    ASSERT_TRUE(m_heron->IsMoveToLeft());
    // 3 s in frames of 0.05 s and 0.1 s: the turn comes at the same game time.
    RunFor(2.9f, 0.05f);
    // The frames so far add up to 2.95 s, just short of the turn; the next 0.2 s reach 3.15 s and
    // pass it.
    EXPECT_TRUE(m_heron->IsMoveToLeft());
    RunFor(0.2f, 0.1f);
    EXPECT_TRUE(m_heron->IsMoveToRight());
}

TEST_F(MoonHeronTest, BodyOfNoSizeStaysWhereItWasMadeAndStillCollides)
{
    CreateAll();
    b2Body* body = m_heron->GetBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_staticBody);
    EXPECT_EQ(PhysicsObject::GetGameObjectFromBody(body), m_heron);
    b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    ASSERT_EQ(fixture->GetType(), b2Shape::e_polygon);
    const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
    // A box of zero extent still has four corners, all lying on the body's origin.
    EXPECT_EQ(box->m_count, 4);
    for (int i = 0; i < box->m_count; ++i)
        EXPECT_FLOAT_EQ(box->m_vertices[i].LengthSquared(), 0.0f);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.3f);
    const b2Vec2 start = body->GetPosition();
    EXPECT_FLOAT_EQ(start.x, 360.0f / 32.0f);
    EXPECT_FLOAT_EQ(start.y, 1260.0f / 32.0f);

    // A heart dropped right on it bounces off the polygon's skin instead of falling through.
    PhysicsDropCube* heart = Throw(DROP_ITEM_TYPE_HEART, engine::Vec2(360.0f, 1275.0f));
    // Starts above the drop height of 1275, so the first height read replaces it.
    float lowest = 2000.0f;
    // The heart can lose its body during a frame, so the body is checked before each step and
    // again after it.
    for (int i = 0; i < 30 && heart->GetBody(); ++i) {
        Frame();
        if (heart->GetBody())
            lowest = std::min(lowest, heart->GetBody()->GetPosition().y * 32.0f);
    }
    // The body stands at 1260, so the limit leaves 5 points for the heart to sink in before it
    // counts as fallen through.
    EXPECT_GT(lowest, 1255.0f);

    RunFor(2.0f);
    // The start is a copy taken before the walk, while the body gives its present position.
    EXPECT_EQ(body->GetPosition(), start) << "walking does not move the body";
}

TEST_F(MoonHeronTest, LeavingTheSceneDestroysItsBody)
{
    CreateAll();
    Frame();
    b2World* world = PhysicsLogic::Singleton()->GetB2World();
    // Counted after a frame has run and just before the removal, so the difference of one is the
    // companion's own body.
    const int bodies = world->GetBodyCount();
    m_heron->Unspawn();
    // Checked before another frame runs: the body must go within Unspawn itself, not at a later
    // step.
    EXPECT_EQ(world->GetBodyCount(), bodies - 1);
    EXPECT_EQ(m_heron->GetBody(), nullptr);
    Frame();
    // The node may be gone once the frame has run, so the stage keeps no pointer to it.
    m_heron = nullptr;
}

} // namespace
} // namespace ActorsTest
