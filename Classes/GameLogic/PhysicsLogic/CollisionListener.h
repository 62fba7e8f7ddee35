#pragma once

#include <box2d/box2d.h>

#include "engine/core/Vector.h"
#include "engine/events/CachedCustomEvent.h"

#include <utility>
#include <vector>

namespace Bramblewick {

class PhysicsDropCube;
class SunKite;

/// Turns the beginning of a touch between a falling item and a heroine part or the ground into a game event.
/// Every heroine part an item touches counts, also the second part in the same step; the ring's tail touching
/// the part its head touches in that step is the same catch. Runs inside the world's step: nothing here
/// creates, destroys or moves a body.
class CollisionListener : public b2ContactListener {
public:
    CollisionListener();
    ~CollisionListener() override;

    void BeginContact(b2Contact* contact) override;
    /// Every contact is solved normally.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    /// Called right after each step: reports the rings that reached the ground in it, unless they were caught
    /// in the same step (whichever of the two touches Box2D reported first), and forgets the step's catches.
    void EndStep();

private:
    /// False for a second body of an item touching the same part in one step (a ring's head and tail).
    bool IsNewCatch(const PhysicsDropCube* item, const SunKite* heroinePart);
    void ApplyCatchRules(PhysicsDropCube* item, SunKite* heroinePart);
    void ApplyGroundRules(PhysicsDropCube* item);
    static void RunCatchBounce(SunKite* heroinePart);

    engine::CachedCustomEvent m_fireBallHitEvent;
    engine::CachedCustomEvent m_heartHitEvent;
    engine::Vector<PhysicsDropCube*> m_landedRings;
    std::vector<std::pair<const PhysicsDropCube*, const SunKite*>> m_catchesThisStep;
};

} // namespace Bramblewick
