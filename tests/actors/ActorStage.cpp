/*
 * Puts the heroine's parts and the companion into the physics scene for the actor tests and
 * records what they post. A test calls WatchNotification before the action it checks; each
 * matching post then adds its name to one shared list, which Posted counts.
 */
#include "ActorStage.h"

#include "engine/events/NotificationCenter.h"

namespace ActorsTest {

using namespace Bramblewick;

void ActorStage::TearDown()
{
    // The watching callbacks hold this stage, so they go before the base class tears down. The
    // token's address identifies them, and one call removes them all.
    engine::NotificationCenter::getInstance()->removeAllObservers(&m_watchToken);
    PhysicsStage::TearDown();
}

void ActorStage::CreateHeroine()
{
    m_left = SpawnPart(true);
    m_right = SpawnPart(false);
}

void ActorStage::CreateCompanion(const engine::Vec2& position)
{
    m_heron = new MoonHeron();
    m_heron->setPosition(position);
    m_heron->setLeftEdge(Profile()->getLeftSkPos().x);
    m_heron->setRightEdge(Profile()->getRightSkPos().x);
    Profile()->setMh(m_heron);
    m_scene->addChild(m_heron, 10);
}

// In physics units, 32 points each: a height of 1260 points reads 39.375.
float ActorStage::BodyY(const PhysicsObject* object)
{
    return object->GetBody()->GetPosition().y;
}
float ActorStage::BodyX(const PhysicsObject* object)
{
    return object->GetBody()->GetPosition().x;
}

void ActorStage::ExpectPlainEffects() const
{
    for (const auto& call : m_audio->getCalls("playEffect")) {
        EXPECT_FALSE(call.loop) << call.file;
        EXPECT_FLOAT_EQ(call.pitch, 1.0f) << call.file;
        EXPECT_FLOAT_EQ(call.pan, 0.0f) << call.file;
        EXPECT_FLOAT_EQ(call.gain, 1.0f) << call.file;
    }
}

// A name that was not watched gives 0.
int ActorStage::Posted(const std::string& name) const
{
    int count = 0;
    for (const auto& posted : m_posted)
        count += posted == name ? 1 : 0;
    return count;
}

void ActorStage::WatchNotification(const std::string& name)
{
    engine::NotificationCenter::getInstance()->addObserver(
        &m_watchToken, [this, name](engine::Ref*) { m_posted.push_back(name); }, name);
}

} // namespace ActorsTest
