#include "bot/AutoPlayer.h"

#include "bot/RunObserver.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Scene/SceneMainMenu.h"
#include "VisibleRect.h"

#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/LocalInterstitialPlugin.h"

namespace PondlightBot {

namespace {
/// Pictures of the buttons the bot presses, most wanted first.
constexpr const char* kTutorialClose = "Btn_tutorial_close";
constexpr const char* kWheelSpin = "Btn_big_circle_words";
constexpr const char* kReturn = "BtnReturn";
constexpr const char* kPlay = "UI_PlayBtn";
/// A button still growing in is not pressed yet.
constexpr float kGrownScale = 0.5f;
/// How long a pop-up ad is looked at before its close button is pressed, seconds.
constexpr double kAdWatchSeconds = 4.0;
/// Height above her feet where the fingers hold, points.
constexpr float kHoldHeight = 500.0f;
} // namespace

AutoPlayer::AutoPlayer(const BotSkill& skill, std::uint64_t seed)
    : m_skill(skill), m_random(seed), m_planner(m_skill, m_random)
{}

void AutoPlayer::BeforeFrame(Bramblewick::SceneMainMenu* scene, float dt)
{
    const bool playing = scene && RunObserver::RunPhaseOf(scene);
    m_reader.Look(scene, dt, !playing);
    // A pressing finger comes up one frame after it went down.
    if (m_fingers.FinishTap())
        return;
    CloseShownAd(dt);
    if (playing) {
        Play(scene, dt);
        return;
    }
    if (m_wasPlaying) {
        m_fingers.SetHold(0, false, {});
        m_fingers.SetHold(1, false, {});
        m_planner.Reset();
        m_wasPlaying = false;
    }
    BrowsePages(dt);
}

void AutoPlayer::Play(Bramblewick::SceneMainMenu* scene, float dt)
{
    m_wasPlaying = true;
    m_idleSeconds = 0.0;
    m_readingButton.clear();
    HeroineView heroine;
    heroine.middleX = Bramblewick::VisibleRect::center().x;
    heroine.groundY = Bramblewick::VisibleRect::bottom().y;
    if (Bramblewick::SunKite* part = scene->getLeftSunKite())
        heroine.height = part->GetCollisionRadius(); // her height on screen, where she catches

    const HoldPlanner::Holds holds = m_planner.Plan(m_reader.Items(), heroine, dt);
    m_fingers.SetHold(0, holds[0], engine::Vec2(heroine.middleX * 0.5f, heroine.groundY + kHoldHeight));
    m_fingers.SetHold(1, holds[1], engine::Vec2(heroine.middleX * 1.5f, heroine.groundY + kHoldHeight));
}

const ButtonSighting* AutoPlayer::WantedButton() const
{
    for (const char* picture : {kTutorialClose, kWheelSpin, kReturn, kPlay}) {
        if (const ButtonSighting* button = m_reader.FindButton(picture))
            return button;
    }
    return nullptr;
}

void AutoPlayer::BrowsePages(float dt)
{
    m_idleSeconds += dt;
    const ButtonSighting* button = WantedButton();
    if (!button || button->scale < kGrownScale) {
        m_readingButton.clear();
        return;
    }
    if (button->picture != m_readingButton) {
        // A new page: read it for a moment first.
        m_readingButton = button->picture;
        m_readSeconds = 0.0;
        std::uniform_real_distribution<double> reading(0.7, 1.3);
        m_readNeeded = m_skill.readingTime * reading(m_random);
        return;
    }
    m_readSeconds += dt;
    if (m_readSeconds < m_readNeeded)
        return;
    m_fingers.StartTap(button->centre);
    m_idleSeconds = 0.0;
    // Look again before pressing anything else (the page may stay, as a wheel does while it spins).
    m_readingButton.clear();
}

void AutoPlayer::CloseShownAd(float dt)
{
    engine::LocalInterstitialPlugin* ads = m_adsPlugin.Cast(engine::AdsPluginRegistry::getInstance()->getPlugin());
    if (!ads || !ads->isShowing()) {
        m_adSeconds = 0.0;
        return;
    }
    m_adSeconds += dt;
    if (m_adSeconds >= kAdWatchSeconds) {
        ads->closeAd();
        m_adSeconds = 0.0;
    }
}

} // namespace PondlightBot
