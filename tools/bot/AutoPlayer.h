#pragma once

#include "bot/BotSkill.h"
#include "bot/Fingers.h"
#include "bot/HoldPlanner.h"
#include "bot/ScreenReader.h"
#include "bot/TypeMemo.h"

#include <cstdint>
#include <random>
#include <string>

namespace Bramblewick {
class SceneMainMenu;
}
namespace engine {
class LocalInterstitialPlugin;
}

namespace PondlightBot {

/// The player: looks at the screen before each frame and moves its fingers. During a run it holds halves of the
/// screen (HoldPlanner); between runs it reads the page shown and presses what a person would: the tutorial's
/// close button, the luck wheel's spin and return buttons, the continue page's return button (it does not watch
/// ads to continue), and the play button. A pop-up ad is closed after a few seconds.
class AutoPlayer {
public:
    AutoPlayer(const BotSkill& skill, std::uint64_t seed);

    /// Before the frame of `dt` seconds is stepped.
    void BeforeFrame(Bramblewick::SceneMainMenu* scene, float dt);
    /// Seconds since the bot last had something to do between runs (a page without a button it wants).
    double IdleSeconds() const { return m_idleSeconds; }
    /// Lifts every finger.
    void LetGo() { m_fingers.LiftAll(); }

private:
    void Play(Bramblewick::SceneMainMenu* scene, float dt);
    void BrowsePages(float dt);
    void CloseShownAd(float dt);
    /// The button a person would press on the page shown, or null.
    const ButtonSighting* WantedButton() const;

    BotSkill m_skill;
    std::mt19937_64 m_random;
    ScreenReader m_reader;
    Fingers m_fingers;
    HoldPlanner m_planner;
    bool m_wasPlaying = false;
    std::string m_readingButton; ///< the button being looked at
    double m_readSeconds = 0.0;
    double m_readNeeded = 0.0;
    double m_idleSeconds = 0.0;
    double m_adSeconds = 0.0;
    TypeMemo<engine::LocalInterstitialPlugin> m_adsPlugin;
};

} // namespace PondlightBot
