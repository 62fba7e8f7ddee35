#pragma once

#include "Scene/EScene.h"
#include "Scene/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace Bramblewick {

/// Creates and switches the game's scenes. Its construction creates the profile and loads the save file, so
/// the profile is ready before any scene exists; its destruction saves the profile.
class SceneManager : public engine::Ref {
    BRAMBLEWICK_SINGLETON(SceneManager);

public:
    virtual ~SceneManager();

    /// Posts "EnterNewScene", creates the scene of `type`, then runs it (first call) or replaces the running one.
    void EnterScene(EScene type);

    engine::Scene* GetCurrentScene() const { return m_currentScene; }
    EScene GetCurrentSceneType() const { return m_currentSceneType; }

private:
    SceneManager();

    engine::Scene* m_currentScene = nullptr; ///< not retained: the director holds the running scene
    EScene m_currentSceneType = EScene_None;
};

} // namespace Bramblewick
