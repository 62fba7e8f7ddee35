#pragma once

// A headless game for the scene tests: the real engine, the real scene and actors, a manual clock, a recording
// audio back-end, a temporary writable folder, frames stepped with an injected frame time and touches sent
// through the view at screen points.

#include "Scene/SceneMainMenu.h"

#include "engine/Vec2.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Application;
class GLView;
class RecordingAudioBackend;
} // namespace engine

namespace Bramblewick {
class MainCharacter;
class PhysicsDropCube;
} // namespace Bramblewick

namespace SceneTest {

using Bramblewick::SceneMainMenu;
using State = SceneMainMenu::StateFsm::State;

constexpr float kFrame = 1.0f / 60.0f;

/// "Start", "Easy", "Normal", "HarderThanNormal", "Crazy", "Happy" or "End".
std::string PhaseName(State state);

class GameHarness {
public:
    struct Options {
        float width = 720.0f;
        float height = 1280.0f;
        long clockSeconds = 1767052800; // 2025-12-30 00:00 UTC
        long clockMicroseconds = 123456;
        std::string language = "en";
        /// The tutorial already done and today's luck-wheel spin used: play starts a run at once.
        bool skipTutorial = false;
        /// Called after the profile was loaded and before the scene enters the running scene.
        std::function<void(Bramblewick::MainCharacter*)> prepareProfile;
    };

    GameHarness();
    explicit GameHarness(const Options& options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Day of the year (0 to 365) of the clock's start, as the scene reads it.
    static int TodayYearDay(const Options& options);

    SceneMainMenu* scene() const;
    Bramblewick::MainCharacter* profile() const;
    engine::RecordingAudioBackend* audio() const;
    engine::GLView* view() const;

    void step(float seconds, float dt = kFrame);
    void frame(float dt = kFrame);
    /// Steps frames until the predicate holds; false if it did not within `maxSeconds`.
    bool stepUntil(const std::function<bool()>& predicate, float maxSeconds, float dt = kFrame);

    bool inState(State state) const;

    // Touches at design points (origin bottom-left), through the view's dispatch.
    void touchDown(int id, const engine::Vec2& point);
    void touchMove(int id, const engine::Vec2& point);
    void touchUp(int id, const engine::Vec2& point);
    /// Down and up on the node's centre (in scene coordinates).
    void tapNode(const engine::Node* node);

    /// Lets the title run until the play button is there.
    void waitForPlayButton();
    /// Play pressed, the tutorial (if any) closed: a run is in its first phase.
    void startRun();
    /// The continue page's refusal pressed, once its buttons are there.
    void refuseContinue();
    /// The luck wheel's return button pressed.
    void closeLuckWheel();
    /// The title's or the end page's play button pressed, as soon as it has grown: a run starts.
    void startRunFromAnyPlayButton();

    /// Falling items currently in the scene, in drawing order.
    std::vector<Bramblewick::PhysicsDropCube*> dropItems() const;
    /// The scene's last child of a class, or null.
    template <class T>
    T* findChild() const;
    /// Number of the scene's children of a class.
    template <class T>
    int countChildren() const;

    const std::filesystem::path& writableFolder() const { return m_folder; }

private:
    void configureEngine(const Options& options);
    void launch(const Options& options);

    std::filesystem::path m_folder;
    std::unique_ptr<engine::Application> m_app;
};

template <class T>
T* GameHarness::findChild() const {
    T* found = nullptr;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found = typed;
        }
    }
    return found;
}

template <class T>
int GameHarness::countChildren() const {
    int count = 0;
    for (engine::Node* child : scene()->getChildren()) {
        if (dynamic_cast<T*>(child)) {
            ++count;
        }
    }
    return count;
}

/// Records the items each throw adds to the scene (in the order they were created).
class ThrowRecorder {
public:
    explicit ThrowRecorder(SceneMainMenu* scene);
    ~ThrowRecorder();
    /// Kinds of the items added since the last call; empty when nothing was thrown.
    std::vector<int> collect();

private:
    SceneMainMenu* m_scene;
    std::vector<engine::Node*> m_seen; // retained so that no new item can reuse an old address
    std::unordered_set<engine::Node*> m_seenSet;
};

} // namespace SceneTest
