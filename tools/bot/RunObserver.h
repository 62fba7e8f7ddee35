#pragma once

#include "bot/RunRecord.h"
#include "bot/TypeMemo.h"

#include <optional>
#include <vector>

namespace engine {
class EventListenerCustom;
class Node;
} // namespace engine
namespace Bramblewick {
class PhysicsDropCube;
class SceneMainMenu;
} // namespace Bramblewick

namespace PondlightBot {

/// Watches the game from the outside, without changing it: the announcements of the run ("Game_Start", "SK_End",
/// "Ring_HitGround", "LoveBook_HitGround", the custom event "SK_FireBallHit"), the scene's current phase and the
/// items that appear in the scene. Turns them into one record per run.
class RunObserver {
public:
    RunObserver();
    ~RunObserver();
    RunObserver(const RunObserver&) = delete;
    RunObserver& operator=(const RunObserver&) = delete;

    /// Just before a frame is stepped (input of this frame already given).
    void BeforeFrame(Bramblewick::SceneMainMenu* scene);
    /// Just after a frame of `dt` seconds.
    void AfterFrame(Bramblewick::SceneMainMenu* scene, float dt);

    /// The runs finished since the last call.
    std::vector<RunRecord> TakeFinished();
    bool IsRunInProgress() const { return m_current.has_value(); }
    /// The run in progress, if any.
    const std::optional<RunRecord>& Current() const { return m_current; }
    double GameSeconds() const { return m_gameSeconds; }

    /// The run phase the scene is in, if it is in one.
    static std::optional<Phase> RunPhaseOf(Bramblewick::SceneMainMenu* scene);

private:
    void OnGameStart();
    void OnRunEnd();
    void CountNewItems(Bramblewick::SceneMainMenu* scene, std::optional<Phase> thrownIn);

    std::optional<RunRecord> m_current;
    std::vector<RunRecord> m_finished;
    std::optional<RunEnd> m_cause;
    bool m_startPending = false;
    int m_runCount = 0;
    int m_flowersAtStart = 0;
    double m_gameSeconds = 0.0;
    double m_runStartSeconds = 0.0;
    std::optional<Phase> m_phaseBeforeFrame;
    // The items in the scene after the last frame (a handful: searched in turn); both keep their storage.
    std::vector<const void*> m_itemsInScene;
    std::vector<const void*> m_itemsScratch;
    TypeMemo<Bramblewick::PhysicsDropCube> m_items;  // which children are items
    std::vector<const engine::Node*> m_childrenSeen; // the scene's children after the last frame
    engine::EventListenerCustom* m_fireBallListener = nullptr;
};

} // namespace PondlightBot
