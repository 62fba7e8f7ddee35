#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/LocalInterstitialPlugin.h"
#include "engine/Vec2.h"

namespace engine {
class GLView;
class ManualClock;
class Node;
class RecordingAudioBackend;
class Scene;
class Sprite;
}

namespace Bramblewick {
class MainCharacter;
}

namespace rewardstest {

/// 2026-06-15 00:00:00 UTC, day 165 of the year.
inline constexpr long kMidJune = 1781481600;
/// 2026-01-01 00:00:00 UTC, day 0 of the year.
inline constexpr long kNewYear = 1767225600;

/// The real engine headless on a 720 x 1280 screen with a fresh profile, the save-file reader over a temporary
/// writable folder, the local interstitial plug-in behind the ads controller, an injected clock (UTC), recorded
/// audio, a running scene, frames of injected time and touches dispatched at screen points through the view.
class RewardsTestBase : public ::testing::Test
{
protected:
    explicit RewardsTestBase(std::vector<std::string> resourceRoots) : m_resourceRoots(std::move(resourceRoots)) {}

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return m_scene; }
    Bramblewick::MainCharacter* profile() const;
    /// The plug-in in the registry now.
    engine::LocalInterstitialPlugin* ads() const;
    engine::ManualClock* clock() const { return m_clock; }
    engine::RecordingAudioBackend* audio() const { return m_audio; }

    void Frame(float dt = kFrame);
    /// Frames of kFrame until the time has passed.
    void Step(float seconds);
    /// Lets the pop-up load (the plug-in's load delay and a frame).
    void LoadAd();
    /// Closes the ad on screen and lets the plug-in report it.
    void CloseAd();

    void Tap(const engine::Vec2& point);
    /// A touch that begins at one point and ends at another, moving once in between.
    void Drag(const engine::Vec2& from, const engine::Vec2& to);
    void TapNode(const engine::Node* node);
    static engine::Vec2 ScreenCentre(const engine::Node* node);

    /// Sets the clock to that second and microsecond (the next frames move it on).
    void SetTime(long seconds, long microseconds);

    std::vector<std::string> Effects() const;
    int PlayCount(const std::string& effect) const;
    void ClearAudio();

    /// Whether the sprite shows the whole picture file of that name.
    static bool ShowsFile(const engine::Sprite* sprite, const std::string& name);

    /// Counts the posts of a notification.
    int* CountPosts(const std::string& name);

    /// Direct children of a node of that class.
    template <class T>
    static std::vector<T*> ChildrenOf(const engine::Node* node);

    std::filesystem::path m_writable;

private:
    std::vector<std::string> m_resourceRoots;
    engine::GLView* m_view = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::ManualClock* m_clock = nullptr;
    engine::RecordingAudioBackend* m_audio = nullptr;
    int m_nextTouchId = 1;
    std::vector<std::unique_ptr<int>> m_postCounts;
};

/// The C library's 48-bit generator worked out by hand, so a test can pick the clock's microseconds that give
/// the draws it needs without touching the game's generator.
class Rand48Model
{
public:
    explicit Rand48Model(long seed);
    long Next();
    /// The next draw as the wheel takes it: a float from 0 to below 1.
    float NextDraw();

private:
    unsigned long long m_state;
};

/// What one spin of the wheel draws from a seed: the roll (0 to 99) and the two costume thresholds.
struct SpinDraws
{
    int roll;
    unsigned a;
    unsigned b;
};
SpinDraws DrawsForSeed(long microseconds);
/// The first microsecond value (from `from` on) whose draws satisfy the predicate.
template <class Predicate>
long FindSeed(Predicate wanted, long from = 0)
{
    for (long us = from; us < 1000000; ++us) {
        if (wanted(DrawsForSeed(us)))
            return us;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

#ifdef PONDLIGHT_SOURCE_DIR
/// The fixture of the test programs, which know where the resources are.
class RewardsTest : public RewardsTestBase
{
protected:
    RewardsTest() : RewardsTestBase({std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR}) {}
};
#endif

} // namespace rewardstest

#include "engine/Node.h"

namespace rewardstest {

template <class T>
std::vector<T*> RewardsTestBase::ChildrenOf(const engine::Node* node)
{
    std::vector<T*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    }
    return found;
}

} // namespace rewardstest
