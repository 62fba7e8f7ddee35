#pragma once

#include "GameObject/GameObjectManager/GameObject.h"
#include "Scene/Singleton.h"

#include "engine/core/RecycledMemory.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

namespace Bramblewick {

/// The registry of live game objects, grouped by kind. Joining and leaving are deferred to the start of
/// the next `Update`, so objects may enter or leave the scene while the registry iterates.
class GameObjectManager {
    BRAMBLEWICK_SINGLETON(GameObjectManager);

public:
    // Items join and leave every few frames: the lists' and the map's nodes are recycled, not allocated each time.
    using GameObjectList = std::list<GameObject*, engine::RecycledAllocator<GameObject*>>;
    using GameObjectMap = std::map<EGameObjectType, GameObjectList, std::less<EGameObjectType>,
                                   engine::RecycledAllocator<std::pair<const EGameObjectType, GameObjectList>>>;

    virtual ~GameObjectManager();

    /// Queues the object for joining at the next update; null is ignored.
    void RegisterGameObject(GameObject* object);
    /// Queues the object for leaving at the next update (its creation reference is then dropped); null is ignored.
    void UnregisterGameObject(GameObject* object);

    /// Applies the queued joins and leaves, then calls `StateUpdate` by kind, skipping suspended kinds.
    void Update(float dt);

    /// Copies the list of kind `type` into `out`; leaves `out` untouched when no object of that kind lives.
    void GetGameObjectList(EGameObjectType type, GameObjectList& out) const;
    /// The list of kind `type` itself (empty when none lives), for looking without copying; it changes at the
    /// next `Update`.
    const GameObjectList& GetGameObjects(EGameObjectType type) const;

    /// Suspends the updates of a kind (0 to 3); every suspension must be lifted once.
    void RegisterPauseUpdateGameObjectType(EGameObjectType type);
    void UnregisterPauseUpdateGameObjectType(EGameObjectType type);
    bool CheckIsUnderPause(EGameObjectType type) const;
    /// Resumes every kind; the suspension counters keep their values.
    void Reset();

    void AddGameObject(GameObject* object);
    void DelGameObject(GameObject* object);
    void ClearPendingList();

private:
    GameObjectManager();

    GameObjectMap m_gameObjectMap;
    std::vector<GameObject*> m_pendingAddList;
    std::vector<GameObject*> m_pendingDelList;
    std::uint32_t m_pauseMask = 0;
    std::array<std::int32_t, 4> m_pauseCounts{};
};

} // namespace Bramblewick
