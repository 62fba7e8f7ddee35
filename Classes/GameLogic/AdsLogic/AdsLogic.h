#pragma once

#include <string>

#include "Scene/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/device/AdsListener.h"

namespace Bramblewick {

/// The game's only bridge to the ad network. Keeps the pop-up interstitial "PopUpAds" loaded, shows it when a
/// screen asks, and posts "AdsDismissed_PopUp" when the player closes it. It grants nothing: the screen that
/// asked rewards the player in its own handler of that notification. It talks to whichever plug-in the
/// engine's registry holds and never knows which one that is.
///
/// Lifetime: created at the end of launch, destroyed at shutdown; while it lives it is the plug-in's listener.
/// A plug-in set into the registry later gets the controller as listener at the controller's next call.
/// Misuse of the singleton is logged with this header and the line of the declaration below (line 20).
class AdsLogic : public engine::Ref, public engine::AdsListener {
    BRAMBLEWICK_SINGLETON(AdsLogic);

public:
    ~AdsLogic() override;

    // What the plug-in reports, on the main loop's thread.
    void adViewDidReceiveAd(const std::string& name) override;
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) override;
    void adViewWillPresentScreen(const std::string& name) override;
    /// The player closed the pop-up: announce it and start loading the next one.
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;

    /// Shows the pop-up if one is loaded; otherwise does nothing at all (the asking screen keeps waiting).
    void PopUpPopUpAdds();

private:
    AdsLogic();
};

} // namespace Bramblewick
