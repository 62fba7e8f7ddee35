// The local ad plug-in's interstitial as a card over the window, closed by a click or a key.

#include "DesktopGame.h"

#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/GLView.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/time/Director.h"

#include "Layers/ExitGameLayer.h"
#include "Scene/SceneMainMenu.h"

namespace platform::desktop {

namespace {

// Gives null when the registered plug-in is of another class, so ShowAd checks the result before
// using it.
engine::LocalInterstitialPlugin* Plugin()
{
    return dynamic_cast<engine::LocalInterstitialPlugin*>(engine::AdsPluginRegistry::getInstance()->getPlugin());
}

SDL_Event Key(Uint32 type, SDL_Keycode key)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

// Looks only at the scene's direct children; a prompt nested deeper would not be found.
bool HasExitPrompt(const engine::Node& scene)
{
    for (const engine::Node* child : scene.getChildren())
        if (dynamic_cast<const Bramblewick::ExitGameLayer*>(child))
            return true;
    return false;
}

SDL_Event Mouse(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

} // namespace

class AdCardTest : public DesktopGame {
protected:
    // Caches the ad, runs frames for up to five seconds of game time until it is available, then
    // shows it. A failed ASSERT here leaves only this helper, not the test that called it.
    void ShowAd()
    {
        ASSERT_NE(Plugin(), nullptr);
        Plugin()->cache("PopUpAds");
        ASSERT_TRUE(RunUntil([] { return Plugin()->isAvailable("PopUpAds"); }, 5.0f));
        Plugin()->show("PopUpAds");
        ASSERT_TRUE(Plugin()->isShowing());
    }
};

TEST_F(AdCardTest, TheCardCoversTheScreenAndAClickClosesItWithoutTouchingTheGame)
{
    Launch();
    Run(4.0f);
    Paint();
    // The corner's colour without the card, taken before ShowAd because it is the reference for
    // both later comparisons.
    const SDL_Color before = Canvas().PixelAt(20, 20);
    ShowAd();
    Paint();
    // The dark cover reaches the corners; the card's band sits at a fifth of the height.
    EXPECT_FALSE(Near(Canvas().PixelAt(20, 20), before, 10));
    // On a 720x1280 canvas this is the pixel at 180, 266: a quarter across and ten pixels below
    // the fifth of the height.
    const SDL_Color band = Canvas().PixelAt(Canvas().Width() / 4, Canvas().Height() / 5 + 10);
    EXPECT_TRUE(Near(band, SDL_Color{196, 78, 28, 255}, 3));

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 360, 640));
    // Checked between press and release, because a release would end a touch and hide that the
    // press had reached the game.
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView()->getActiveTouchCount(), 0u);
    Push(Mouse(SDL_MOUSEBUTTONUP, 360, 640));
    Run(0.1f);
    EXPECT_FALSE(Plugin()->isShowing());
    Paint();
    EXPECT_TRUE(Near(Canvas().PixelAt(20, 20), before, 10));
}

TEST_F(AdCardTest, AKeyClosesTheCard)
{
    Launch();
    ShowAd();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Push(key);
    Run(0.1f);
    EXPECT_FALSE(Plugin()->isShowing());
}

TEST_F(AdCardTest, TheBackKeyClosesTheCardOnlyAndNoExitPromptFollows)
{
    Launch();
    Run(1.0f);
    ShowAd();
    // The first key meets the card opened above; it closes that card, so the second round has to
    // show a new one.
    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        if (!Plugin()->isShowing())
            ShowAd();
        Push(Key(SDL_KEYDOWN, back));
        Push(Key(SDL_KEYUP, back));
        // Half a second of frames gives a prompt time to appear if the key had also reached the
        // scene.
        Run(0.5f);
        EXPECT_FALSE(Plugin()->isShowing());
        EXPECT_FALSE(HasExitPrompt(*Scene())) << SDL_GetKeyName(back);
    }
    // Without the card the same key asks to quit, as on the phone.
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    Run(0.5f);
    EXPECT_TRUE(HasExitPrompt(*Scene()));
}

} // namespace platform::desktop
