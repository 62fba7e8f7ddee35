// Window events reach the game as a device's input and life-cycle changes.

#include "DesktopGame.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Scene/SceneMainMenu.h"

#include "engine/core/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/time/Director.h"

#include <filesystem>

namespace platform::desktop {

namespace {

SDL_Event Key(SDL_Keycode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event Window(Uint8 change)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
}

} // namespace

class InputTest : public DesktopGame {
protected:
    void StartRun()
    {
        Launch();
        UseScript("play,tutorial");
        ASSERT_TRUE(RunUntil(
            [this] { return Scene()->GetFsm()->IsCurrentState(&Bramblewick::SceneMainMenu::Run_Easy_State); }, 30.0f));
    }
};

TEST_F(InputTest, TheClickedPlayButtonStartsARunAndEachHalfKeyHoldsOneFinger)
{
    StartRun();
    Bramblewick::SceneMainMenu* scene = Scene();
    struct Case {
        SDL_Keycode key;
        bool down;
        int left, right;
    };
    // Arrow and letter of one half share one finger; both halves can be held at once.
    const Case cases[] = {
        {SDLK_LEFT, true, 1, 0}, {SDLK_d, true, 1, 1},     {SDLK_a, true, 1, 1},  {SDLK_LEFT, false, 1, 1},
        {SDLK_a, false, 0, 1},   {SDLK_RIGHT, true, 0, 1}, {SDLK_d, false, 0, 1}, {SDLK_RIGHT, false, 0, 0},
    };
    for (const Case& c : cases) {
        Push(Key(c.key, c.down));
        Session().StepFrame(GameSession::kFrameTime);
        EXPECT_EQ(scene->getLeftTouchCount(), c.left) << SDL_GetKeyName(c.key) << (c.down ? " down" : " up");
        EXPECT_EQ(scene->getRightTouchCount(), c.right) << SDL_GetKeyName(c.key) << (c.down ? " down" : " up");
    }
}

TEST_F(InputTest, LosingFocusGoesToTheBackgroundAndSavesTheProfile)
{
    StartRun();
    Push(Key(SDLK_LEFT, true));
    const std::string profile = Bramblewick::SaveGameLogic::FilePath();
    ASSERT_TRUE(std::filesystem::exists(profile));
    Bramblewick::MainCharacter::Singleton()->setBestScore(4321);

    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(Router().IsInBackground());
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_NE(engine::FileUtils::getInstance()->getStringFromFile(profile).find("bestScore=\"4321\""),
              std::string::npos);
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getActiveTouchCount(), 0u); // the hold was lifted

    Push(Window(SDL_WINDOWEVENT_MINIMIZED)); // already away: nothing more
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(Router().IsInBackground());
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(InputTest, EscapeAndBackspaceAreTheBackKey)
{
    Launch();
    Run(0.5f);
    // The back key opens the game's exit prompt.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        Scene()->setIsExiting(false);
        Scene()->setIsPaused(false); // as after refusing the prompt: the back key is heard only while playing
        Push(Key(key, true));
        Push(Key(key, false));
        EXPECT_TRUE(Scene()->getIsExiting()) << SDL_GetKeyName(key);
    }
}

TEST_F(InputTest, ClosingTheWindowAsksToQuit)
{
    Launch();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(Router().Handle(quit));
    EXPECT_FALSE(Router().Handle(Window(SDL_WINDOWEVENT_CLOSE)));
    EXPECT_TRUE(Router().Handle(Window(SDL_WINDOWEVENT_MOVED)));
}

TEST_F(InputTest, TheScriptRefusesTheContinuePageAndPressesTheEndPagesButtons)
{
    Launch();
    UseScript("play,tutorial,refuse,shop");
    // Nobody catches: the run ends, the continue page is refused, and the shop opens over the end page.
    ASSERT_TRUE(RunUntil([this] { return Scene()->getClothesLayer() != nullptr; }, 90.0f));
    EXPECT_TRUE(Scene()->getPlayButton() != nullptr && !Scene()->getPlayButton()->isVisible());
}

} // namespace platform::desktop
