#pragma once

#include "GameObject/GameObjectManager/GameObject.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace Bramblewick {

/// Points per metre of the physics world.
constexpr float PTM_RATIO = 32.0f;
/// Degrees per radian, as the body-to-node copy uses it.
constexpr float kRadiansToDegrees = 57.29578f;

/// A game object that owns a body of the physics world. Subclasses create and destroy their bodies
/// themselves (outside the world's step) and put themselves on each body's user data.
class PhysicsObject : public GameObject {
public:
    PhysicsObject();
    ~PhysicsObject() override;

    void onEnter() override;
    void onExit() override;

    /// Copies the main body's position and angle to the node (nothing without a world or a body).
    void StateUpdate(float dt) override;

    b2Body* GetBody() const { return m_body; }

    /// The game object a body carries (null for the ground and for foreign bodies).
    static GameObject* GetGameObjectFromBody(b2Body* body);
    /// Puts `object` on the user data of `def`, for a body about to be created.
    static void SetBodyDefUserData(b2BodyDef& def, GameObject* object);

protected:
    /// A body of the physics world at `metres` that carries this object, with one fixture of the shape.
    b2Body* CreateBodyWithFixture(b2BodyType type, const b2Vec2& metres, const b2Shape& shape, float density,
                                  float friction, float restitution = 0.0f);

    b2Body* m_body = nullptr;
};

} // namespace Bramblewick
