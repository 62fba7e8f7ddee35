#include "GameLogic/AdsLogic/AdsLogic.h"

#include "Common/GameEvents.h"
#include "engine/device/AdsPlugin.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/events/NotificationCenter.h"

namespace Bramblewick {

namespace {

/// The plug-in in use, with the controller as its listener (a plug-in swapped in meanwhile gets it now).
engine::AdsPlugin* Plugin(AdsLogic* listener)
{
    engine::AdsPlugin* plugin = engine::AdsPluginRegistry::getInstance()->getPlugin();
    if (plugin->getListener() != listener)
        plugin->setListener(listener);
    return plugin;
}

} // namespace

AdsLogic::AdsLogic()
{
    engine::AdsPlugin* plugin = engine::AdsPluginRegistry::getInstance()->getPlugin();
    plugin->cache(AdPlacement::PopUpAds);
    plugin->setListener(this);
}

AdsLogic::~AdsLogic()
{
    // No call may reach a deleted controller.
    engine::AdsPlugin* plugin = engine::AdsPluginRegistry::getInstance()->getPlugin();
    if (plugin->getListener() == this)
        plugin->setListener(nullptr);
}

void AdsLogic::PopUpPopUpAdds()
{
    engine::AdsPlugin* plugin = Plugin(this);
    if (!plugin->isAvailable(AdPlacement::PopUpAds))
        return;
    plugin->show(AdPlacement::PopUpAds);
}

void AdsLogic::adViewDidDismissScreen(const std::string& /*name*/)
{
    // Only one placement exists, so whatever name the plug-in passes, this was the pop-up.
    engine::NotificationCenter::getInstance()->postNotification(Notification::AdsDismissedPopUp);
    Plugin(this)->cache(AdPlacement::PopUpAds);
}

// Loading, presenting and leaving change nothing: only a closed pop-up matters to the game.
void AdsLogic::adViewDidReceiveAd(const std::string& /*name*/)
{}

void AdsLogic::adViewDidFailToReceiveAdWithError(const std::string& /*name*/, const std::string& /*message*/)
{}

void AdsLogic::adViewWillPresentScreen(const std::string& /*name*/)
{}

void AdsLogic::adViewWillDismissScreen(const std::string& /*name*/)
{}

void AdsLogic::adViewWillLeaveApplication(const std::string& /*name*/)
{}

} // namespace Bramblewick
