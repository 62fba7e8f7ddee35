/*
 * Keeps the live game objects in lists by kind and runs their per-frame update. Registering and
 * unregistering only queue a pointer; the next update applies both queues before it visits an
 * object, so nodes may enter or leave while the lists are walked. Suspending a kind is counted,
 * and a bit mask tells the update which kinds to skip.
 */
#include "GameObject/GameObjectManager/GameObjectManager.h"

#include "engine/core/Log.h"

namespace Bramblewick {

namespace {

bool HasPauseCounter(EGameObjectType type)
{
    return type >= GAMEOBJECT_TYPE_COMPANION && type <= GAMEOBJECT_TYPE_PHYSICS;
}

// The shift needs a kind below 32. Kind 3 gives 8; GAMEOBJECT_TYPE_NONE (5) gives 32, a bit that
// no suspension sets.
std::uint32_t KindBit(EGameObjectType type)
{
    return std::uint32_t{1} << static_cast<unsigned>(type);
}

} // namespace

GameObjectManager::GameObjectManager() = default;

GameObjectManager::~GameObjectManager()
{
    // At shut-down the registry goes before the scene leaves, so the objects still in it would never hand back
    // their creation reference: drop it here, once each. Their parents keep them alive until the scene goes.
    ClearPendingList();
    GameObjectMap live;
    live.swap(m_gameObjectMap);
    for (auto& [type, objects] : live) {
        for (GameObject* object : objects) {
            object->release();
        }
    }
}

void GameObjectManager::RegisterGameObject(GameObject* object)
{
    if (object) {
        m_pendingAddList.push_back(object);
    }
}

void GameObjectManager::UnregisterGameObject(GameObject* object)
{
    if (object) {
        m_pendingDelList.push_back(object);
    }
}

void GameObjectManager::Update(float dt)
{
    ClearPendingList();
    for (auto& [type, objects] : m_gameObjectMap) {
        for (GameObject* object : objects) {
            if ((m_pauseMask & KindBit(object->GetGameObjectType())) == 0) {
                object->StateUpdate(dt);
            }
        }
    }
}

void GameObjectManager::GetGameObjectList(EGameObjectType type, GameObjectList& out) const
{
    auto found = m_gameObjectMap.find(type);
    if (found != m_gameObjectMap.end()) {
        out = found->second;
    }
}

const GameObjectManager::GameObjectList& GameObjectManager::GetGameObjects(EGameObjectType type) const
{
    static const GameObjectList kNone;
    // The reference points into the registry's own map: it dangles once the kind's last object is
    // removed, because the entry is erased with it.
    auto found = m_gameObjectMap.find(type);
    return found != m_gameObjectMap.end() ? found->second : kNone;
}

void GameObjectManager::RegisterPauseUpdateGameObjectType(EGameObjectType type)
{
    if (!HasPauseCounter(type)) {
        ENGINE_ASSERT(false, "Only the kinds 0 to 3 can be suspended");
        return;
    }
    // Suspensions nest: after two of them the count is 2, one unregistration leaves 1 with the bit
    // still set, and the second reaches 0 and clears it.
    ++m_pauseCounts[type];
    m_pauseMask |= KindBit(type);
}

void GameObjectManager::UnregisterPauseUpdateGameObjectType(EGameObjectType type)
{
    if (!HasPauseCounter(type)) {
        ENGINE_ASSERT(false, "Only the kinds 0 to 3 can be suspended");
        return;
    }
    if (m_pauseCounts[type] == 0) {
        ENGINE_ASSERT(false, "Did u register this before?!");
    }
    --m_pauseCounts[type];
    if (m_pauseCounts[type] == 0) {
        m_pauseMask &= ~KindBit(type);
    }
}

bool GameObjectManager::CheckIsUnderPause(EGameObjectType type) const
{
    // The bound is tested first because shifting by 32 or more is undefined; the cast makes a
    // negative kind fail it too.
    return static_cast<unsigned>(type) < 32 && (m_pauseMask & KindBit(type)) != 0;
}

void GameObjectManager::Reset()
{
    m_pauseMask = 0;
}

void GameObjectManager::AddGameObject(GameObject* object)
{
    if (object) {
        m_gameObjectMap[object->GetGameObjectType()].push_back(object);
    }
}

void GameObjectManager::DelGameObject(GameObject* object)
{
    if (!object) {
        return;
    }
    auto found = m_gameObjectMap.find(object->GetGameObjectType());
    if (found != m_gameObjectMap.end()) {
        found->second.remove(object);
        if (found->second.empty()) {
            m_gameObjectMap.erase(found);
        }
    }
    object->release(); // the creation reference
}

void GameObjectManager::ClearPendingList()
{
    // Swap out first: a release below may destroy an object whose exit queues more work.
    std::vector<GameObject*> adds;
    std::vector<GameObject*> dels;
    adds.swap(m_pendingAddList);
    dels.swap(m_pendingDelList);
    // Additions go first: an object that entered and left since the last update must be in its
    // list before it is taken out, or its pointer would stay in the map after its release.
    for (GameObject* object : adds) {
        AddGameObject(object);
    }
    for (GameObject* object : dels) {
        DelGameObject(object);
    }
}

} // namespace Bramblewick
