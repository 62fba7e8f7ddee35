/*
 * Ties a node's time in the running scene to the registry: entering queues the object for updates,
 * leaving queues its removal.
 */
#include "GameObject/GameObjectManager/GameObject.h"

#include "GameObject/GameObjectManager/GameObjectManager.h"

namespace Bramblewick {

GameObject::GameObject() : GameObject(GAMEOBJECT_TYPE_NONE, 0.0f)
{}

GameObject::GameObject(EGameObjectType type, float collisionRadius)
    : m_gameObjectType(type), m_collisionRadius(collisionRadius)
{}

GameObject::~GameObject() = default;

void GameObject::onEnter()
{
    engine::Node::onEnter();
    if (GameObjectManager::IsSingletonCreated()) {
        GameObjectManager::Singleton()->RegisterGameObject(this);
    }
}

void GameObject::onExit()
{
    // The registry is destroyed before the scene leaves at shut-down, so an exit can come when
    // there is none.
    if (GameObjectManager::IsSingletonCreated()) {
        GameObjectManager::Singleton()->UnregisterGameObject(this);
    }
    engine::Node::onExit();
}

void GameObject::StateUpdate(float)
{}

int GameObject::GetDetailTypeIndex()
{
    return 0;
}

void GameObject::Unspawn()
{
    removeFromParent();
}

} // namespace Bramblewick
