#pragma once

// The real application launched headless: the real engine, scene and actors, a manual clock, a recording audio
// back-end and a temporary writable folder, frames stepped with an injected frame time and touches sent through
// the view at design points. One at a time per process (the engine's singletons are shared).

#include "ResourceRoots.h"
#include "TemporaryFolder.h"

#include "engine/core/Vec2.h"
#include "engine/time/FrameTime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class GLView;
class LocalInterstitialPlugin;
class Node;
class RecordingAudioBackend;
} // namespace engine

namespace Bramblewick {
class MainCharacter;
class SceneMainMenu;
} // namespace Bramblewick

namespace testsupport {

struct GameLaunchOptions {
    float width = 720.0f;
    float height = 1280.0f;
    long clockSeconds = 1767052800; // 2025-12-30 00:00 UTC
    long clockMicroseconds = 123456;
    std::string language = "en";
    /// Where the resources are looked up, the first one winning; empty: the project's own (GameResourceRoots).
    std::vector<std::string> resourceRoots;
};

class GameHarness {
public:
    /// Resets the engine's singletons and configures them for the game; the application is not created yet.
    explicit GameHarness(const GameLaunchOptions& options);
    /// Destroys the application, resets the engine's singletons and removes the writable folder.
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Creates the application object and runs its launch (the scene enters at the first frame).
    bool launch();

    Bramblewick::SceneMainMenu* scene() const;
    Bramblewick::MainCharacter* profile() const;
    engine::RecordingAudioBackend* audio() const;
    /// How often the effect was played since the launch (or the audio record was last cleared).
    int playCount(const std::string& effect) const;
    /// The ads plug-in in the registry, when it is the local interstitial one (null otherwise).
    engine::LocalInterstitialPlugin* ads() const;
    engine::GLView* view() const;

    void frame(float dt = engine::kFrameTime);
    /// Frames of `dt` until about `seconds` have passed.
    void step(float seconds, float dt = engine::kFrameTime);
    /// Steps frames until the predicate holds; false if it did not within `maxSeconds`.
    bool stepUntil(const std::function<bool()>& predicate, float maxSeconds, float dt = engine::kFrameTime);

    // Touches at design points (origin bottom-left), through the view's dispatch.
    void touchDown(int id, const engine::Vec2& point);
    void touchMove(int id, const engine::Vec2& point);
    void touchUp(int id, const engine::Vec2& point);
    /// Down and up on the node's centre (in scene coordinates).
    void tapNode(const engine::Node* node);

    /// The scene's last child of a class, or null.
    template <class T>
    T* findChild() const;
    /// Number of the scene's children of a class.
    template <class T>
    int countChildren() const;

    const std::filesystem::path& writableFolder() const { return m_folder.path(); }

private:
    TemporaryFolder m_folder;
    std::unique_ptr<engine::Application> m_app;
};

} // namespace testsupport

#include "Scene/SceneMainMenu.h"

namespace testsupport {

template <class T>
T* GameHarness::findChild() const
{
    T* found = nullptr;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found = typed;
        }
    }
    return found;
}

template <class T>
int GameHarness::countChildren() const
{
    int count = 0;
    for (engine::Node* child : scene()->getChildren()) {
        if (dynamic_cast<T*>(child)) {
            ++count;
        }
    }
    return count;
}

} // namespace testsupport
