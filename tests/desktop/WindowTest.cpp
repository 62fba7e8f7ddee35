// The window on a display (run by ctest under Xvfb as desktop_window_under_xvfb; skipped without a display).

#include "DesktopGame.h"
#include "runners/WindowRunner.h"
#include "support/SaveFile.h"

#include "Layers/ExitGameLayer.h"
#include "Scene/SceneMainMenu.h"

#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/LocalInterstitialPlugin.h"

#include "engine/time/Director.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::desktop {

namespace {

/// A window run (skipped without a display): the engine reset and sound off while it lasts, a profile folder of
/// its own, and the options both runs share: English, a fixed seed, the software renderer.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        testsupport::ResetEngine();
        m_prepared = true;
        m_options.dataDir = m_folder.slashed();
        m_options.language = "en";
        m_options.seed = 7;
        m_options.software = true;
        m_options.resourceRoots = {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
    }

    void TearDown() override
    {
        if (!m_prepared)
            return;
        testsupport::ResetEngine();
        SDL_setenv("SDL_AUDIODRIVER", "", 1);
    }

    testsupport::TemporaryFolder m_folder{"window"};
    LaunchOptions m_options;
    bool m_prepared = false;
};

} // namespace

TEST_F(WindowTest, OpensTakesAClickOnPlayAndAHeldArrowKeyAndClosesWithTheProfileSaved)
{
    LaunchOptions options = m_options;
    options.script = "play,tutorial,wait:0.3,left:0.6,wait:0.2,quit";
    options.frames = 60 * 120; // a safety net: the script closes the window long before

    bool ranARound = false;
    int mostLeftFingers = 0;
    WindowHooks hooks;
    hooks.afterFrame = [&] {
        auto* scene = dynamic_cast<Bramblewick::SceneMainMenu*>(engine::Director::getInstance()->getRunningScene());
        if (!scene)
            return;
        ranARound |= scene->GetFsm()->IsCurrentState(&Bramblewick::SceneMainMenu::Run_Easy_State);
        mostLeftFingers = std::max(mostLeftFingers, scene->getLeftTouchCount());
    };
    {
        GameSession session(options);
        EXPECT_EQ(RunWindow(session, options, hooks), 0);
    }
    EXPECT_TRUE(ranARound);        // the click reached the play button (and the tutorial's close button)
    EXPECT_EQ(mostLeftFingers, 1); // the arrow key held one finger on the left half
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(std::filesystem::exists(testsupport::SaveFileIn(m_folder.path())));
}

TEST_F(WindowTest, TheBackKeyOnTheAdCardClosesTheCardAndAsksNothing)
{
    LaunchOptions options = m_options;
    options.frames = 60 * 30; // a safety net: the hook closes the window

    auto plugin = [] {
        return dynamic_cast<engine::LocalInterstitialPlugin*>(engine::AdsPluginRegistry::getInstance()->getPlugin());
    };
    auto exitPrompts = [] {
        int prompts = 0;
        if (const engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            for (const engine::Node* child : scene->getChildren())
                prompts += dynamic_cast<const Bramblewick::ExitGameLayer*>(child) != nullptr;
        return prompts;
    };
    auto pushKey = [](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    };
    int frame = 0, closedAt = -1;
    bool shown = false, closed = false;
    int promptsAfterClosing = -1;
    WindowHooks hooks;
    hooks.afterFrame = [&] {
        ++frame;
        if (!plugin())
            return;
        if (frame == 10)
            plugin()->cache("PopUpAds");
        if (!shown && frame > 10 && plugin()->isAvailable("PopUpAds")) {
            plugin()->show("PopUpAds");
            shown = plugin()->isShowing();
            if (shown) {
                pushKey(SDL_KEYDOWN);
                pushKey(SDL_KEYUP);
            }
        } else if (shown && !closed && !plugin()->isShowing()) {
            closed = true;
            closedAt = frame;
        } else if (closed && frame == closedAt + 30) {
            promptsAfterClosing = exitPrompts();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    {
        GameSession session(options);
        EXPECT_EQ(RunWindow(session, options, hooks), 0);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed);               // the key closed the card
    EXPECT_EQ(promptsAfterClosing, 0); // and did not go on to ask whether to quit
}

} // namespace platform::desktop
