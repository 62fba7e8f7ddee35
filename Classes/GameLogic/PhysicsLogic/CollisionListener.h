#pragma once

#include <box2d/box2d.h>

namespace engine {
class EventCustom;
}

namespace Bramblewick {

class PhysicsDropCube;
class SunKite;

/// Turns the first touch between a falling item and a heroine part or the ground into a game event.
/// Runs inside the world's step: nothing here creates, destroys or moves a body.
class CollisionListener : public b2ContactListener {
public:
    CollisionListener();
    ~CollisionListener() override;

    void BeginContact(b2Contact* contact) override;
    /// Every contact is solved normally.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    void ApplyCatchRules(PhysicsDropCube* item, SunKite* heroinePart);
    void ApplyGroundRules(PhysicsDropCube* item);
    void DispatchHit(engine::EventCustom*& event, const char* name, SunKite* heroinePart);
    static void RunCatchBounce(SunKite* heroinePart);

    engine::EventCustom* m_fireBallHitEvent = nullptr;
    engine::EventCustom* m_heartHitEvent = nullptr;
};

} // namespace Bramblewick
