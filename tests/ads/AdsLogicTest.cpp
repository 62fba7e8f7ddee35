// The ads controller on the local interstitial plug-in: caching, showing, the dismissal notice and the quiet
// callbacks.
#include "support/RewardsTestBed.h"

#include <memory>
#include <string>

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "engine/core/Log.h"
#include "engine/device/AdsPluginRegistry.h"
#include "engine/device/LocalInterstitialPlugin.h"

namespace {

using Bramblewick::AdsLogic;
using namespace Bramblewick::AdPlacement;
namespace Notification = Bramblewick::Notification;

/// The local plug-in, counting what the controller asks of it.
class CountingPlugin : public engine::LocalInterstitialPlugin {
public:
    // Counts the request and then passes it on, so the local plug-in still loads ads as usual and
    // the tests see real loading times.
    void cache(const std::string& name) override
    {
        ++caches;
        lastCached = name;
        LocalInterstitialPlugin::cache(name);
    }
    void show(const std::string& name) override
    {
        ++shows;
        LocalInterstitialPlugin::show(name);
    }
    int caches = 0;
    int shows = 0;
    std::string lastCached;
};

class AdsLogicTest : public rewardstest::RewardsTest {
protected:
    /// A fresh controller over a counting plug-in.
    CountingPlugin* UseCountingPlugin()
    {
        // The order matters. The old controller goes before its plug-in is replaced, and the new
        // one is created last, because creation at once registers it as listener and asks for an
        // ad, and both must reach the counting plug-in.
        AdsLogic::DestroySingleton();
        auto plugin = std::make_unique<CountingPlugin>();
        // Taken before the move, which leaves the unique_ptr empty. The registry owns the plug-in
        // from then on, so the pointer is good only while that plug-in stays registered.
        CountingPlugin* raw = plugin.get();
        engine::AdsPluginRegistry::getInstance()->setPlugin(std::move(plugin));
        raw->init();
        AdsLogic::CreateSingleton();
        return raw;
    }
};

TEST_F(AdsLogicTest, CreationCachesThePopUpAndListens)
{
    CountingPlugin* plugin = UseCountingPlugin();
    EXPECT_EQ(plugin->caches, 1);
    EXPECT_EQ(plugin->lastCached, PopUpAds);
    EXPECT_EQ(plugin->getListener(), AdsLogic::Singleton());
    // Loading takes time; 1.1 seconds is enough for the ad to become available.
    Step(1.1f);
    EXPECT_TRUE(plugin->isAvailable(PopUpAds));
}

TEST_F(AdsLogicTest, ARequestWithNoAdLoadedShowsAndPostsNothing)
{
    CountingPlugin* plugin = UseCountingPlugin();
    int* dismissed = CountPosts(Notification::AdsDismissedPopUp);
    AdsLogic::Singleton()->PopUpPopUpAdds(); // still loading
    // By now the ad has loaded, yet nothing is shown: a request made too early is dropped, not
    // kept until an ad is ready.
    Step(2.0f);
    EXPECT_EQ(plugin->shows, 0);
    EXPECT_FALSE(plugin->isShowing());
    EXPECT_EQ(plugin->caches, 1) << "no retry on a missing ad";
    EXPECT_EQ(*dismissed, 0);
}

TEST_F(AdsLogicTest, OneDismissalPostsOnceAndCachesOnce)
{
    CountingPlugin* plugin = UseCountingPlugin();
    // The pointer leads to a running count, so it is read again after each step.
    int* dismissed = CountPosts(Notification::AdsDismissedPopUp);
    LoadAd();
    AdsLogic::Singleton()->PopUpPopUpAdds();
    EXPECT_EQ(plugin->shows, 1);
    Frame();
    EXPECT_TRUE(plugin->isShowing());
    EXPECT_EQ(*dismissed, 0) << "presenting posts nothing";

    CloseAd();
    EXPECT_EQ(*dismissed, 1);
    // One request came from creation and one from the dismissal. Showing the ad does not ask for
    // another.
    EXPECT_EQ(plugin->caches, 2);
    Step(2.0f);
    EXPECT_EQ(*dismissed, 1);
    EXPECT_EQ(plugin->caches, 2);
    EXPECT_TRUE(plugin->isAvailable(PopUpAds)) << "the next request finds an ad ready";
}

TEST_F(AdsLogicTest, ADismissalCountsWhateverPlacementThePluginNames)
{
    CountingPlugin* plugin = UseCountingPlugin();
    int* dismissed = CountPosts(Notification::AdsDismissedPopUp);
    // Calls the controller directly, past the plug-in, so no ad has to be loaded or shown. The
    // name is ignored: the post still goes out, and the pop-up placement is cached again, not the
    // one named here.
    AdsLogic::Singleton()->adViewDidDismissScreen("SomethingElse");
    EXPECT_EQ(*dismissed, 1);
    EXPECT_EQ(plugin->caches, 2);
    EXPECT_EQ(plugin->lastCached, PopUpAds);
}

TEST_F(AdsLogicTest, TheOtherFiveCallbacksChangeNothing)
{
    CountingPlugin* plugin = UseCountingPlugin();
    int* dismissed = CountPosts(Notification::AdsDismissedPopUp);
    engine::LogCapture log;
    AdsLogic* ads = AdsLogic::Singleton();
    ads->adViewDidReceiveAd(PopUpAds);
    ads->adViewDidFailToReceiveAdWithError(PopUpAds, "no fill");
    ads->adViewWillPresentScreen(PopUpAds);
    ads->adViewWillDismissScreen(PopUpAds);
    ads->adViewWillLeaveApplication(PopUpAds);
    EXPECT_EQ(*dismissed, 0);
    EXPECT_EQ(plugin->caches, 1);
    EXPECT_EQ(plugin->shows, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdsLogicTest, AFailedLoadIsNotRetriedUntilTheNextDismissal)
{
    CountingPlugin* plugin = UseCountingPlugin();
    // The first load was requested at creation and is still under way. Setting the flag now makes
    // that load fail, so the request below finds no ad.
    plugin->setFailLoads(true);
    Step(3.0f);
    EXPECT_EQ(plugin->caches, 1);
    AdsLogic::Singleton()->PopUpPopUpAdds();
    EXPECT_EQ(plugin->shows, 0);
}

TEST_F(AdsLogicTest, ClickingThroughTheAdIsNotADismissal)
{
    int* dismissed = CountPosts(Notification::AdsDismissedPopUp);
    LoadAd();
    AdsLogic::Singleton()->PopUpPopUpAdds();
    // A click leaves the ad open; only closing it posts the notice.
    ads()->clickAd();
    Step(0.5f);
    EXPECT_EQ(*dismissed, 0);
    CloseAd();
    EXPECT_EQ(*dismissed, 1);
}

TEST_F(AdsLogicTest, TheControllerStopsListeningWhenDestroyed)
{
    AdsLogic::DestroySingleton();
    EXPECT_EQ(ads()->getListener(), nullptr);
    AdsLogic::CreateSingleton();
    EXPECT_EQ(ads()->getListener(), AdsLogic::Singleton());
}

TEST_F(AdsLogicTest, MisuseIsLoggedWithTheDeclarationLine)
{
    AdsLogic::DestroySingleton();
    engine::LogCapture log;
    EXPECT_EQ(AdsLogic::Singleton(), nullptr);
    EXPECT_TRUE(log.contains("The AdsLogic singleton is not created"));
    EXPECT_TRUE(log.contains("Classes/GameLogic/AdsLogic/AdsLogic.h"));
    // The message carries the place where the singleton is declared, so adding or removing lines
    // above that declaration in the header breaks this check and the one further down.
    EXPECT_TRUE(log.contains("function Singleton, line 20"));

    log.clear();
    AdsLogic::DestroySingleton();
    EXPECT_TRUE(log.contains("The AdsLogic singleton was not created"));
    EXPECT_EQ(log.lines().size(), 1u);

    // This pointer is the only way left to free the first controller, because after the second
    // creation Singleton() returns the new one.
    AdsLogic* first = AdsLogic::CreateSingleton();
    log.clear();
    AdsLogic::CreateSingleton();
    EXPECT_TRUE(log.contains("The AdsLogic singleton is already created"));
    EXPECT_TRUE(log.contains("function CreateSingleton, line 20"));
    EXPECT_EQ(ads()->getListener(), AdsLogic::Singleton());
    // A controller gives up the listener's place when it is destroyed, but only if it still holds
    // it. Here the second one has taken over, so the place must stay filled.
    delete first; // the pattern replaced it without deleting it
    EXPECT_EQ(ads()->getListener(), AdsLogic::Singleton()) << "the old one leaves the new listener alone";
}

} // namespace
