// The overlays inside the whole game: the real application, scene and actors, touched through the view.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "LayerTestBed.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/TutorialLayer.h"
#include "Scene/SceneMainMenu.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/EventKeyboard.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Button.h"
#include "support/GameHarness.h"

namespace layertest {
namespace {

using Bramblewick::SceneMainMenu;
// The harness starts its clock at this second, and StartRunWithoutTutorial derives the login day
// from it. Both must use the same value, or the game would see another day than the profile.
constexpr long kClockSeconds = 1767052800;

// Launches a complete game for each test and drops it afterwards, so profile, scene and clock do
// not carry over within the process. The helpers forward to the harness and step at the engine's
// own frame time.
class LayersInTheGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::GameLaunchOptions options;
        options.clockSeconds = kClockSeconds;
        options.clockMicroseconds = 250000;
        m_game = std::make_unique<testsupport::GameHarness>(options);
        // A fatal failure in SetUp makes the framework skip the test body, so the tests need not
        // check for a missing scene.
        ASSERT_TRUE(m_game->launch());
    }

    void TearDown() override { m_game.reset(); }

    SceneMainMenu* scene() const { return m_game->scene(); }
    Bramblewick::MainCharacter* profile() const { return m_game->profile(); }
    engine::GLView* view() const { return m_game->view(); }

    void Step(float seconds) { m_game->step(seconds, engine::kFrameTime); }
    bool StepUntil(const std::function<bool()>& done, float maxSeconds)
    {
        return m_game->stepUntil(done, maxSeconds, engine::kFrameTime);
    }

    void Down(int id, const engine::Vec2& point) { m_game->touchDown(id, point); }
    void Up(int id, const engine::Vec2& point) { m_game->touchUp(id, point); }
    void TapNode(const engine::Node* node) { m_game->tapNode(node); }

    // Looks only at direct children of the scene and returns the first that has the type. Null
    // means that no such overlay is open, which the tests use to detect closing.
    template <class T>
    T* Find() const
    {
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) {
                return typed;
            }
        }
        return nullptr;
    }

    // Being in whichever state other than the start state counts as running.
    bool Running() const { return !scene()->GetFsm()->IsCurrentState(&SceneMainMenu::Start_State); }

    /// Tutorial done, today's spin used: the play button starts a run at once.
    void StartRunWithoutTutorial()
    {
        profile()->setIsNeedTutorial(false);
        // The day must come out equal to the one the game works out from its clock; otherwise
        // today's spin would count as unused and the play button would not start the run directly.
        profile()->setLoginYearDay(engine::ManualClock(kClockSeconds, 0).localDate(kClockSeconds).yearDay);
        Step(engine::kFrameTime);
        // The play button does not exist until the menu has built it, so time is stepped for up to
        // 5 s. A failed ASSERT leaves only this helper, and the calling test would go on.
        ASSERT_TRUE(StepUntil([this] { return scene()->getPlayButton() != nullptr; }, 5.0f));
        Step(0.5f);
        TapNode(scene()->getPlayButton());
        Step(engine::kFrameTime);
        ASSERT_TRUE(Running());
    }

    std::unique_ptr<testsupport::GameHarness> m_game;
};

TEST_F(LayersInTheGame, FirstRunTutorialStartsTheRunWhenClosed)
{
    Step(engine::kFrameTime);
    ASSERT_TRUE(StepUntil([this] { return scene()->getPlayButton() != nullptr; }, 5.0f));
    Step(0.5f);
    TapNode(scene()->getPlayButton());
    Step(engine::kFrameTime);
    auto* tutorial = Find<Bramblewick::TutorialLayer>();
    ASSERT_NE(tutorial, nullptr);
    // The close button does not work yet after 5 s: the tap below must leave the tutorial open and
    // the run unstarted. The further 5.5 s bring the total past 10.5 s, where the same tap closes
    // it.
    Step(5.0f);
    TapNode(tutorial->getCloseButton());
    Step(engine::kFrameTime);
    EXPECT_EQ(Find<Bramblewick::TutorialLayer>(), tutorial);
    EXPECT_FALSE(Running());

    Step(5.5f);
    TapNode(tutorial->getCloseButton());
    Step(engine::kFrameTime);
    EXPECT_EQ(Find<Bramblewick::TutorialLayer>(), nullptr);
    EXPECT_TRUE(Running());
}

TEST_F(LayersInTheGame, PauseFreezesTheRunUntilTheCountDownEnds)
{
    StartRunWithoutTutorial();
    Step(0.5f);
    TapNode(scene()->getPauseButton());
    auto* pause = Find<Bramblewick::PauseLayer>();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(scene()->getIsPaused());
    // A frozen timer is not touched at all, so the exact comparison further down is deliberate;
    // even one frame of progress would show.
    const float phase = scene()->getPhaseTimer();

    // A finger put down on the pause screen is not a hold.
    Down(5, engine::Vec2(100.0f, 300.0f));
    EXPECT_FALSE(profile()->getIsLeftHold());
    Up(5, engine::Vec2(100.0f, 300.0f));

    Step(0.6f);
    TapNode(pause->getPlayButton());
    // The countdown starts with the tap. At 2.9 s the game must still be paused and at 3.1 s it
    // must run, which pins the length to about 3 s.
    Step(2.9f);
    EXPECT_TRUE(scene()->getIsPaused());
    EXPECT_EQ(scene()->getPhaseTimer(), phase);
    Step(0.2f);
    EXPECT_FALSE(scene()->getIsPaused());
    EXPECT_EQ(Find<Bramblewick::PauseLayer>(), nullptr);
    Step(0.5f);
    EXPECT_NE(scene()->getPhaseTimer(), phase);

    // The same point as before now counts as a hold, so the earlier refusal came from the pause
    // and not from the place touched.
    Down(6, engine::Vec2(100.0f, 300.0f));
    EXPECT_TRUE(profile()->getIsLeftHold());
    Up(6, engine::Vec2(100.0f, 300.0f));
}

TEST_F(LayersInTheGame, RefusingToQuitResumesTheRun)
{
    StartRunWithoutTutorial();
    Step(0.5f);
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    auto* exit = Find<Bramblewick::ExitGameLayer>();
    ASSERT_NE(exit, nullptr);
    // No pause button was pressed here; the prompt alone has to stop the timer.
    const float phase = scene()->getPhaseTimer();
    Step(1.0f);
    EXPECT_EQ(scene()->getPhaseTimer(), phase);
    // Nothing but the prompt's buttons reacts.
    Down(8, engine::Vec2(600.0f, 200.0f));
    EXPECT_FALSE(profile()->getIsRightHold());
    Up(8, engine::Vec2(600.0f, 200.0f));
    // The pause button is still in the scene under the prompt, but a tap on it must not open a
    // second overlay.
    TapNode(scene()->getPauseButton());
    EXPECT_EQ(Find<Bramblewick::PauseLayer>(), nullptr);

    // The prompt is gone and both flags are cleared as soon as the tap returns, with no frame
    // stepped in between.
    TapNode(FindButton(exit, "Btn_no_En.png"));
    EXPECT_EQ(Find<Bramblewick::ExitGameLayer>(), nullptr);
    EXPECT_FALSE(scene()->getIsPaused());
    EXPECT_FALSE(scene()->getIsExiting());
    Step(0.5f);
    EXPECT_NE(scene()->getPhaseTimer(), phase);
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 0);
}

TEST_F(LayersInTheGame, AcceptingToQuitSavesTheRunsBestScoreAndEnds)
{
    StartRunWithoutTutorial();
    // A value set only in memory. Finding it in the file proves that accepting the prompt wrote
    // the profile.
    profile()->setBestScore(77);
    // The release of the key alone opens the prompt; no press is sent first.
    view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    auto* exit = Find<Bramblewick::ExitGameLayer>();
    ASSERT_NE(exit, nullptr);
    Step(0.6f);
    TapNode(FindButton(exit, "Btn_yes_En.png"));
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 1);
    std::string saved;
    {
        // The file is read while the game is still up, so the save must be finished by the time
        // the tap returns and not left for shutdown.
        std::FILE* file = std::fopen(Bramblewick::SaveGameLogic::FilePath().c_str(), "r");
        ASSERT_NE(file, nullptr);
        char buffer[4096];
        // At most 4096 bytes are read, so the attribute has to lie within that part of the file.
        saved.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
        std::fclose(file);
    }
    EXPECT_NE(saved.find("bestScore=\"77\""), std::string::npos) << saved;
}

} // namespace
} // namespace layertest
