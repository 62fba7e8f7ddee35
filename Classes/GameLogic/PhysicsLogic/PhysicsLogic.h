#pragma once

#include "Scene/Singleton.h"

#include "engine/core/Ref.h"

#include <box2d/box2d.h>

#include <vector>

namespace Bramblewick {

class CollisionListener;

/// The gravity of the world, metres per second squared.
inline const b2Vec2 gravity(0.0f, -15.0f);

/// The one Box2D world of the gameplay scene, with its ground along the bottom of the visible screen
/// and the contact rules. Created when the gameplay scene enters, destroyed with it.
///
/// The world is locked while it steps, and the contact rules run inside the step: Box2D refuses to move,
/// create or destroy a body then (its assertions abort the process). Game code therefore moves bodies
/// with `SetBodyTransform` and destroys them with `DestroyBody`; both act at once when no step runs and
/// right after the step otherwise. Bodies are only ever created outside the step (see `IsStepping`).
class PhysicsLogic : public engine::Ref {
    BRAMBLEWICK_SINGLETON(PhysicsLogic);

public:
    ~PhysicsLogic() override;

    /// Builds the world, installs the contact listener and makes the ground.
    void InitPhysics();

    b2World* GetB2World() const { return m_world; }
    b2Body* GetGroundBody() const { return m_groundBody; }

    /// One variable step of `dt` seconds (6 velocity, 2 position iterations), then the deferred moves and
    /// destructions, the rings that landed in the step, then `ClearForces`.
    void Update(float dt);

    /// True while the world steps (inside contact callbacks): no body may be created then.
    bool IsStepping() const;

    /// Moves `body` to `position` (metres) at `angle` (radians): at once when no step runs, otherwise as soon
    /// as the current step ends. A later request for the same body during one step replaces the earlier one.
    void SetBodyTransform(b2Body* body, const b2Vec2& position, float angle);

    /// Destroys `body` (and its joints) and forgets any move asked for it: at once when no step runs,
    /// otherwise right after the step, and its contacts no longer count meanwhile. Null is ignored.
    void DestroyBody(b2Body* body);

    /// True for a body whose destruction waits for the end of the step.
    bool IsBodyDestroyPending(const b2Body* body) const;

private:
    struct PendingTransform {
        b2Body* body;
        b2Vec2 position;
        float angle;
    };

    PhysicsLogic();
    void ApplyPendingChanges();

    b2World* m_world = nullptr;
    CollisionListener* m_collisionListener = nullptr;
    b2Body* m_groundBody = nullptr;
    std::vector<PendingTransform> m_pendingTransforms;
    std::vector<b2Body*> m_pendingDestroys;
};

} // namespace Bramblewick
