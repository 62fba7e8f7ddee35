#pragma once

#include "engine/device/AdsPlugin.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A local stand-in for an interstitial ad network, driven by the frame loop.
///
/// cache(name) starts a load that completes `loadDelay` seconds of frame time later;
/// show(name) covers the screen with the ad (isShowing(), for the renderer) when one is
/// loaded; closeAd() (the front-end, a bot or a test) closes it, and with an auto-close
/// delay set it closes by itself. Every listener call is made from the frame loop (the
/// plug-in's scheduler tick), in the order the events happened.
class LocalInterstitialPlugin : public AdsPlugin {
public:
    LocalInterstitialPlugin();
    ~LocalInterstitialPlugin() override;

    void init() override;
    void setListener(AdsListener* listener) override { m_listener = listener; }
    AdsListener* getListener() const override { return m_listener; }
    void cache(const std::string& name) override;
    bool isAvailable(const std::string& name) const override;
    void show(const std::string& name) override;

    /// Seconds of frame time from cache() to loaded (1 s by default).
    void setLoadDelay(float seconds) { m_loadDelay = seconds; }
    float getLoadDelay() const { return m_loadDelay; }
    /// Seconds after which a shown ad closes itself; negative (default) = only closeAd().
    void setAutoCloseDelay(float seconds) { m_autoCloseDelay = seconds; }
    /// While set, loads fail (adViewDidFailToReceiveAdWithError) instead of completing.
    void setFailLoads(bool fail) { m_failLoads = fail; }

    bool isInitialized() const { return m_initialized; }
    bool isShowing() const { return !m_showing.empty(); }
    /// Placement of the ad on screen, or "".
    const std::string& getShowingName() const { return m_showing; }
    /// Closes the ad on screen: will-dismiss then did-dismiss at the next tick.
    void closeAd();
    /// The player taps the ad: leaves the application (reported), the ad stays.
    void clickAd();
    int getShowCount() const { return m_showCount; }

    /// One frame of the simulation (called by the scheduler).
    void tick(float dt);

private:
    enum class SlotState { Empty, Loading, Loaded };
    struct Slot {
        SlotState state = SlotState::Empty;
        float waited = 0.0f;
    };
    struct PendingCall {
        enum class Kind { Received, Failed, WillPresent, WillDismiss, DidDismiss, WillLeave } kind;
        std::string name;
    };

    void ensureTicking();
    void deliver();
    void deliverCalls(const std::vector<PendingCall>& calls);

    AdsListener* m_listener = nullptr;
    std::map<std::string, Slot> m_slots;
    std::vector<PendingCall> m_pending;
    std::vector<PendingCall> m_calls; ///< those being delivered
    bool m_delivering = false;
    std::string m_showing;
    float m_shownFor = 0.0f;
    float m_loadDelay = 1.0f;
    float m_autoCloseDelay = -1.0f;
    bool m_failLoads = false;
    bool m_initialized = false;
    int m_showCount = 0;
};

} // namespace engine
