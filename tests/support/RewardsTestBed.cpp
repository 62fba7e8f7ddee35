/*
 * Prepares the clock, save data and ads for a reward test, and predicts the wheel's random draws.
 * A test can search DrawsForSeed for a microsecond value that gives the outcome it wants, then set
 * the clock to it with SetTime before the spin.
 */
#include "RewardsTestBed.h"

#include <memory>

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/time/FrameTime.h"

namespace rewardstest {

using namespace engine;

void RewardsTestBase::PrepareGame()
{
    auto clock = std::make_unique<ManualClock>(kMidJune, 0);
    // The pointer is taken before ownership moves to the device, so m_clock may be used only while
    // the device keeps this clock.
    m_clock = clock.get();
    Device::getInstance()->setClock(std::move(clock));

    Bramblewick::SaveGameLogic::CreateSingleton();
    Bramblewick::SaveGameLogic::Singleton()->InitData();

    AdsPluginRegistry::getInstance()->reset();
    ASSERT_NE(ads(), nullptr);
    ads()->init();
    Bramblewick::AdsLogic::CreateSingleton();
}

void RewardsTestBase::ReleaseGame()
{
    // The controller goes before the plug-in it works with is reset.
    Bramblewick::AdsLogic::DestroySingleton();
    AdsPluginRegistry::getInstance()->reset();
}

LocalInterstitialPlugin* RewardsTestBase::ads() const
{
    return dynamic_cast<LocalInterstitialPlugin*>(AdsPluginRegistry::getInstance()->getPlugin());
}

void RewardsTestBase::LoadAd()
{
    Step(ads()->getLoadDelay() + engine::kFrameTime);
    ASSERT_TRUE(ads()->isAvailable(Bramblewick::AdPlacement::PopUpAds));
}

void RewardsTestBase::CloseAd()
{
    ASSERT_TRUE(ads()->isShowing());
    ads()->closeAd();
    Frame();
}

void RewardsTestBase::SetTime(long seconds, long microseconds)
{
    m_clock->setTime(seconds, microseconds);
}

Rand48Model::Rand48Model(long seed)
    : m_state((static_cast<unsigned long long>(static_cast<unsigned int>(seed)) << 16) | 0x330Eu)
{}

long Rand48Model::Next()
{
    constexpr unsigned long long kMultiplier = 0x5DEECE66DULL;
    constexpr unsigned long long kMask = (1ULL << 48) - 1;
    m_state = (kMultiplier * m_state + 0xBu) & kMask;
    // Dropping 17 of the 48 bits leaves 31, a value from 0 to 2147483647.
    return static_cast<long>(m_state >> 17);
}

float Rand48Model::NextDraw()
{
    const float r = static_cast<float>(Next()) / 2147483648.0f;
    // The largest values round up to 2147483648 as floats and would give exactly 1, so they are
    // brought down to the float just below it.
    return r >= 1.0f ? 0.99999994f : r;
}

SpinDraws DrawsForSeed(long microseconds)
{
    Rand48Model model(microseconds);
    SpinDraws draws{};
    // The three draws must stay in this order, as each moves the state on. The casts cut off the
    // fraction: draws of 0.5 each would give 50, 4 and 17.
    draws.roll = static_cast<int>(model.NextDraw() * 100.0f);
    draws.a = static_cast<unsigned>(2.0f * model.NextDraw() + 3.0f);
    draws.b = static_cast<unsigned>(5.0f * model.NextDraw() + 15.0f);
    return draws;
}

} // namespace rewardstest
