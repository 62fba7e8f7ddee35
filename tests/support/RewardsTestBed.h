#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceRoots.h"
#include "SceneTestBed.h"
#include "engine/core/Vec2.h"
#include "engine/device/LocalInterstitialPlugin.h"

namespace engine {
class ManualClock;
class Node;
} // namespace engine

namespace rewardstest {

/// 2026-06-15 00:00:00 UTC, day 165 of the year.
inline constexpr long kMidJune = 1781481600;
/// 2026-01-01 00:00:00 UTC, day 0 of the year.
inline constexpr long kNewYear = 1767225600;

/// The engine's test bed with the save-file reader over the temporary writable folder, the local interstitial
/// plug-in behind the ads controller and an injected clock (UTC).
class RewardsTestBase : public testsupport::SceneTestBed {
protected:
    explicit RewardsTestBase(std::vector<std::string> resourceRoots) : SceneTestBed(std::move(resourceRoots), "rewards")
    {}

    void PrepareGame() override;
    void ReleaseGame() override;

    /// The plug-in in the registry now.
    engine::LocalInterstitialPlugin* ads() const;
    engine::ManualClock* clock() const { return m_clock; }

    /// Lets the pop-up load (the plug-in's load delay and a frame).
    void LoadAd();
    /// Closes the ad on screen and lets the plug-in report it.
    void CloseAd();

    /// Sets the clock to that second and microsecond (the next frames move it on).
    void SetTime(long seconds, long microseconds);

    /// Direct children of a node of that class.
    template <class T>
    static std::vector<T*> ChildrenOf(const engine::Node* node);

private:
    engine::ManualClock* m_clock = nullptr;
};

/// The C library's 48-bit generator worked out by hand, so a test can pick the clock's microseconds that give
/// the draws it needs without touching the game's generator.
class Rand48Model {
public:
    explicit Rand48Model(long seed);
    long Next();
    /// The next draw as the wheel takes it: a float from 0 to below 1.
    float NextDraw();

private:
    unsigned long long m_state;
};

/// What one spin of the wheel draws from a seed: the roll (0 to 99) and the two costume thresholds.
struct SpinDraws {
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
class RewardsTest : public RewardsTestBase {
protected:
    RewardsTest() : RewardsTestBase(testsupport::GameResourceRoots()) {}
};
#endif

} // namespace rewardstest

#include "engine/nodes/Node.h"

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
