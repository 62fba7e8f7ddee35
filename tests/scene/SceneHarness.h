#pragma once

// The shared headless game with the scene tests' walks through the title, the tutorial, the continue page and
// the luck wheel.

#include "support/GameHarness.h"

#include "Scene/SceneMainMenu.h"
#include "engine/time/FrameTime.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
}
} // namespace engine

namespace Bramblewick {
class MainCharacter;
class PhysicsDropCube;
} // namespace Bramblewick

namespace SceneTest {

using Bramblewick::SceneMainMenu;
using State = SceneMainMenu::StateFsm::State;

/// "Start", "Easy", "Normal", "HarderThanNormal", "Crazy", "Happy" or "End".
std::string PhaseName(State state);

class GameHarness : public testsupport::GameHarness {
public:
    struct Options : testsupport::GameLaunchOptions {
        /// The tutorial already done and today's luck-wheel spin used: play starts a run at once.
        bool skipTutorial = false;
        /// Called after the profile was loaded and before the scene enters the running scene.
        std::function<void(Bramblewick::MainCharacter*)> prepareProfile;
    };

    GameHarness();
    explicit GameHarness(const Options& options);

    /// Day of the year (0 to 365) of the clock's start, as the scene reads it.
    static int TodayYearDay(const Options& options);

    bool inState(State state) const;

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

private:
    void launchGame(const Options& options);
};

/// The button with this normal picture somewhere under `root`, or null.
engine::ui::Button* FindButton(engine::Node* root, const std::string& normalFile);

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
