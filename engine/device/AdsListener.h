#pragma once

#include <string>

namespace engine {

/// What an ads plug-in tells the application, always on the main loop's thread.
/// `name` is the placement name of the ad concerned.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    /// An ad was loaded and can be shown.
    virtual void adViewDidReceiveAd(const std::string& name) = 0;
    /// Loading failed; `message` is the plug-in's text.
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) = 0;
    /// The ad is about to cover the screen.
    virtual void adViewWillPresentScreen(const std::string& name) = 0;
    /// The player closed the ad.
    virtual void adViewDidDismissScreen(const std::string& name) = 0;
    /// The ad is about to close.
    virtual void adViewWillDismissScreen(const std::string& name) = 0;
    /// The player followed the ad out of the application.
    virtual void adViewWillLeaveApplication(const std::string& name) = 0;
};

} // namespace engine
