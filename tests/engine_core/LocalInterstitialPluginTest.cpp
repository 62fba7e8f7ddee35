/*
 * Drives the local interstitial plugin through loading, showing, closing and failing, with time
 * supplied by hand through step and steps. The fixture resets the registry, takes the plugin from
 * it and attaches a listener that writes each callback as a string, so tests can compare the order
 * of callbacks as well as the plugin's state. Callbacks arrive from the stepped frames and not
 * from cache, show or closeAd themselves, so a test has to step before it reads the list.
 */
#include "EngineTestSupport.h"
#include "engine/time/FrameTime.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class RecordingListener : public AdsListener {
public:
    void adViewDidReceiveAd(const std::string& name) override { calls.push_back("received " + name); }
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string&) override
    {
        calls.push_back("failed " + name);
    }
    void adViewWillPresentScreen(const std::string& name) override { calls.push_back("present " + name); }
    void adViewDidDismissScreen(const std::string& name) override
    {
        calls.push_back("dismissed " + name);
        // Calling an empty std::function throws, and most tests leave this one unset.
        if (onDismiss)
            onDismiss();
    }
    void adViewWillDismissScreen(const std::string& name) override { calls.push_back("will dismiss " + name); }
    void adViewWillLeaveApplication(const std::string& name) override { calls.push_back("leave " + name); }

    std::vector<std::string> calls;
    std::function<void()> onDismiss;
};

} // namespace

class LocalAds : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Resetting first makes getPlugin yield the local plugin, which the cast below depends on,
        // even after a test that installed another one.
        AdsPluginRegistry::getInstance()->reset();
        plugin = dynamic_cast<LocalInterstitialPlugin*>(AdsPluginRegistry::getInstance()->getPlugin());
        // A fatal failure here leaves SetUp before the pointer is used, and GoogleTest then skips
        // the test body.
        ASSERT_NE(plugin, nullptr);
        plugin->init();
        plugin->setListener(&listener);
        plugin->setLoadDelay(0.5f);
    }
    void TearDown() override
    {
        // The listener is a member of the fixture and dies after TearDown, so the reset comes
        // while the pointer given to the plugin is still valid.
        AdsPluginRegistry::getInstance()->reset();
        EngineTest::TearDown();
    }

    LocalInterstitialPlugin* plugin = nullptr;
    RecordingListener listener;
};

TEST_F(LocalAds, LoadsAfterTheDelayOfFrameTime)
{
    plugin->cache("PopUpAds");
    EXPECT_FALSE(plugin->isAvailable("PopUpAds"));
    // The 0.5 s delay must run out between the 29th and the 30th frame, so the ad is still missing
    // here and present one step later.
    steps(29, engine::kFrameTime);
    EXPECT_FALSE(plugin->isAvailable("PopUpAds"));
    EXPECT_TRUE(listener.calls.empty());
    step(engine::kFrameTime);
    EXPECT_TRUE(plugin->isAvailable("PopUpAds"));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"received PopUpAds"}));
    EXPECT_FALSE(plugin->isAvailable("Other"));
}

TEST_F(LocalAds, ShowingNeedsALoadedAdAndClosingCallsBackFromTheFrameLoop)
{
    plugin->show("PopUpAds");
    EXPECT_FALSE(plugin->isShowing()) << "nothing loaded, nothing shown";

    plugin->cache("PopUpAds");
    step(0.5f);
    plugin->show("PopUpAds");
    EXPECT_TRUE(plugin->isShowing());
    EXPECT_EQ(plugin->getShowingName(), "PopUpAds");
    EXPECT_FALSE(plugin->isAvailable("PopUpAds")) << "an interstitial is used up";

    // The state changes at once, but the callbacks wait: even the one for show is still pending,
    // and all three arrive in order with the next step.
    plugin->closeAd();
    EXPECT_FALSE(plugin->isShowing());
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"received PopUpAds"})) << "nothing until the next frame";
    step(engine::kFrameTime);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"received PopUpAds", "present PopUpAds",
                                                        "will dismiss PopUpAds", "dismissed PopUpAds"}));
}

TEST_F(LocalAds, CachingAgainFromTheDismissCallbackLoadsTheNextAd)
{
    listener.onDismiss = [this] { plugin->cache("PopUpAds"); };
    plugin->cache("PopUpAds");
    step(0.5f);
    plugin->show("PopUpAds");
    plugin->setAutoCloseDelay(2.0f);
    // 19 steps of 0.1 s make 1.9 s, just short of the 2 s delay. The 20th closes the ad, and its
    // dismiss callback starts a new load, which needs five more steps to fill 0.5 s.
    steps(19, 0.1f);
    EXPECT_TRUE(plugin->isShowing());
    step(0.1f);
    EXPECT_FALSE(plugin->isShowing()) << "closed by itself after 2 s";
    EXPECT_FALSE(plugin->isAvailable("PopUpAds"));
    steps(5, 0.1f);
    EXPECT_TRUE(plugin->isAvailable("PopUpAds"));
    EXPECT_EQ(plugin->getShowCount(), 1);
}

TEST_F(LocalAds, FailedLoadsReportAndLeaveNothingAvailable)
{
    plugin->setFailLoads(true);
    plugin->cache("PopUpAds");
    step(0.5f);
    EXPECT_FALSE(plugin->isAvailable("PopUpAds"));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"failed PopUpAds"}));
}

TEST_F(LocalAds, ARegisteredPluginReplacesTheLocalOne)
{
    // Answers true for any name. The local plugin has no ad for a name that was not cached, so a
    // true for "x" shows which plugin replied.
    class Fake : public AdsPlugin {
    public:
        void init() override {}
        void setListener(AdsListener*) override {}
        AdsListener* getListener() const override { return nullptr; }
        void cache(const std::string&) override {}
        bool isAvailable(const std::string&) const override { return true; }
        void show(const std::string&) override {}
    };
    // The registry takes ownership of the new plugin. The fixture's own plugin pointer is not used
    // after this.
    AdsPluginRegistry::getInstance()->setPlugin(std::make_unique<Fake>());
    EXPECT_TRUE(AdsPluginRegistry::getInstance()->getPlugin()->isAvailable("x"));
}
