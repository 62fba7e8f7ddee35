#pragma once

#include "engine/nodes/Node.h"

namespace Bramblewick {

/// The kind of a game object; the registry groups and updates objects by it, in ascending order.
enum EGameObjectType {
    GAMEOBJECT_TYPE_COMPANION = 0,
    GAMEOBJECT_TYPE_DROP_ITEM = 1,
    GAMEOBJECT_TYPE_HEROINE = 2,
    GAMEOBJECT_TYPE_PHYSICS = 3,
    GAMEOBJECT_TYPE_NONE = 5,
};

/// A scene-graph node with a kind, a collision radius and a per-frame update driven by the game.
/// Created with `new` (never auto-released): the registry owns the creation reference and drops it
/// at its next update after the object left the running scene.
class GameObject : public engine::Node {
public:
    GameObject();
    GameObject(EGameObjectType type, float collisionRadius);
    ~GameObject() override;

    /// Registers with the registry (deferred to its next update) once the node's own entering work is done.
    void onEnter() override;
    /// Unregisters from the registry (deferred), then runs the node's own leaving work.
    void onExit() override;

    /// Per-frame work; called by the registry.
    virtual void StateUpdate(float dt);
    /// The sub-kind inside the kind (the item kind for falling items).
    virtual int GetDetailTypeIndex();

    /// Removes the object from its parent, which makes it leave the running scene.
    void Unspawn();

    EGameObjectType GetGameObjectType() const { return m_gameObjectType; }
    float GetCollisionRadius() const { return m_collisionRadius; }

protected:
    EGameObjectType m_gameObjectType;
    float m_collisionRadius;
};

} // namespace Bramblewick
