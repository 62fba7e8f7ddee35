/*
 * Ties a Box2D body to a game object: the body's user data points back at the object, and the
 * default StateUpdate makes the node follow the body. CreateBodyWithFixture sets up both the body
 * and that link, and needs the physics logic to exist.
 */
#include "GameObject/PhysicsObject/PhysicsObject.h"

#include "GameLogic/PhysicsLogic/PhysicsLogic.h"

namespace Bramblewick {

PhysicsObject::PhysicsObject() : GameObject(GAMEOBJECT_TYPE_PHYSICS, 0.0f)
{}

PhysicsObject::~PhysicsObject() = default;

void PhysicsObject::onEnter()
{
    GameObject::onEnter();
}

void PhysicsObject::onExit()
{
    GameObject::onExit();
}

void PhysicsObject::StateUpdate(float)
{
    if (!PhysicsLogic::IsSingletonCreated() || !m_body) {
        return;
    }
    const b2Vec2& position = m_body->GetPosition();
    // Metres become points, so 2.5 becomes 80. The angle changes sign because Box2D counts
    // counterclockwise and the node clockwise.
    setPosition(engine::Vec2(position.x * PTM_RATIO, position.y * PTM_RATIO));
    setRotation(-(m_body->GetAngle() * kRadiansToDegrees));
}

GameObject* PhysicsObject::GetGameObjectFromBody(b2Body* body)
{
    if (!body) {
        return nullptr;
    }
    return reinterpret_cast<GameObject*>(body->GetUserData().pointer);
}

void PhysicsObject::SetBodyDefUserData(b2BodyDef& def, GameObject* object)
{
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(object);
}

b2Body* PhysicsObject::CreateBodyWithFixture(b2BodyType type, const b2Vec2& metres, const b2Shape& shape, float density,
                                             float friction, float restitution)
{
    b2BodyDef def;
    def.type = type;
    def.position = metres;
    SetBodyDefUserData(def, this);
    b2Body* body = PhysicsLogic::Singleton()->GetB2World()->CreateBody(&def);
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so the caller may pass a local one.
    fixture.shape = &shape;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body->CreateFixture(&fixture);
    return body;
}

} // namespace Bramblewick
