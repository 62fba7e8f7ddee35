#include "engine/device/LocalInterstitialPlugin.h"

#include "engine/device/AdsListener.h"
#include "engine/time/Director.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {
// Made once: the key is looked up at every call to the plug-in.
const std::string& tickKey()
{
    static const std::string key = "LocalInterstitialPlugin.tick";
    return key;
}
} // namespace

LocalInterstitialPlugin::LocalInterstitialPlugin()
{
    // Room for the calls of a few events, which come in twos and threes.
    m_pending.reserve(8);
    m_calls.reserve(8);
}

LocalInterstitialPlugin::~LocalInterstitialPlugin()
{
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void LocalInterstitialPlugin::init()
{
    m_initialized = true;
    ensureTicking();
}

void LocalInterstitialPlugin::ensureTicking()
{
    // The director's reset drops every schedule, so check before each use.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(tickKey(), this))
        scheduler->schedule([this](float dt) { tick(dt); }, this, 0.0f, false, tickKey());
}

void LocalInterstitialPlugin::cache(const std::string& name)
{
    Slot& slot = m_slots[name];
    if (slot.state != SlotState::Empty || m_showing == name)
        return;
    slot.state = SlotState::Loading;
    slot.waited = 0.0f;
    ensureTicking();
}

bool LocalInterstitialPlugin::isAvailable(const std::string& name) const
{
    auto it = m_slots.find(name);
    return it != m_slots.end() && it->second.state == SlotState::Loaded && m_showing.empty();
}

void LocalInterstitialPlugin::show(const std::string& name)
{
    if (!isAvailable(name))
        return;
    m_slots[name].state = SlotState::Empty; // an interstitial is used up by showing it
    m_showing = name;
    m_shownFor = 0.0f;
    ++m_showCount;
    m_pending.push_back({PendingCall::Kind::WillPresent, name});
    ensureTicking();
}

void LocalInterstitialPlugin::closeAd()
{
    if (m_showing.empty())
        return;
    m_pending.push_back({PendingCall::Kind::WillDismiss, m_showing});
    m_pending.push_back({PendingCall::Kind::DidDismiss, m_showing});
    m_showing.clear();
    ensureTicking();
}

void LocalInterstitialPlugin::clickAd()
{
    if (m_showing.empty())
        return;
    m_pending.push_back({PendingCall::Kind::WillLeave, m_showing});
    ensureTicking();
}

void LocalInterstitialPlugin::tick(float dt)
{
    for (auto& [name, slot] : m_slots) {
        if (slot.state != SlotState::Loading)
            continue;
        slot.waited += dt;
        if (slot.waited + 1e-5f < m_loadDelay)
            continue;
        if (m_failLoads) {
            slot.state = SlotState::Empty;
            m_pending.push_back({PendingCall::Kind::Failed, name});
        } else {
            slot.state = SlotState::Loaded;
            m_pending.push_back({PendingCall::Kind::Received, name});
        }
    }
    if (!m_showing.empty() && m_autoCloseDelay >= 0.0f) {
        m_shownFor += dt;
        if (m_shownFor + 1e-5f >= m_autoCloseDelay)
            closeAd();
    }
    deliver();
}

void LocalInterstitialPlugin::deliver()
{
    // Listener calls may cache or show again; those calls queue for the next tick.
    // Through a second list that keeps its room, like the first.
    if (m_delivering) {
        std::vector<PendingCall> calls;
        calls.swap(m_pending);
        deliverCalls(calls);
        return;
    }
    m_delivering = true;
    m_calls.swap(m_pending);
    deliverCalls(m_calls);
    m_calls.clear();
    m_delivering = false;
}

void LocalInterstitialPlugin::deliverCalls(const std::vector<PendingCall>& calls)
{
    for (const PendingCall& call : calls) {
        AdsListener* listener = m_listener;
        if (!listener)
            continue;
        switch (call.kind) {
        case PendingCall::Kind::Received:
            listener->adViewDidReceiveAd(call.name);
            break;
        case PendingCall::Kind::Failed:
            listener->adViewDidFailToReceiveAdWithError(call.name, "no fill (local simulation)");
            break;
        case PendingCall::Kind::WillPresent:
            listener->adViewWillPresentScreen(call.name);
            break;
        case PendingCall::Kind::WillDismiss:
            listener->adViewWillDismissScreen(call.name);
            break;
        case PendingCall::Kind::DidDismiss:
            listener->adViewDidDismissScreen(call.name);
            break;
        case PendingCall::Kind::WillLeave:
            listener->adViewWillLeaveApplication(call.name);
            break;
        }
    }
}

} // namespace engine
