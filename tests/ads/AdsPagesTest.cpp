// The continue page and the end page's reward offer, driven through their buttons and the local pop-up ad.
#include "support/RewardsTestBed.h"

#include "Common/GameEvents.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/AdsEndLayer.h"
#include "Layers/AdsRetryLayer.h"
#include "VisibleRect.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"

namespace {

using Bramblewick::AdsEndLayer;
using Bramblewick::AdsRetryLayer;
using Bramblewick::VisibleRect;
namespace Notification = Bramblewick::Notification;

// Each test starts with a fresh continue page in the scene. m_page is a plain pointer that keeps
// nothing alive, so once a choice has taken the page away the tests look for it with ChildrenOf
// and leave m_page alone.
class ContinuePageTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        m_page = AdsRetryLayer::create();
        scene()->addChild(m_page, 200);
        Frame();
    }
    AdsRetryLayer* m_page = nullptr;
};

TEST_F(ContinuePageTest, LaysOutTheTwoButtonsUnderTheBanner)
{
    // 720 x 1280: row at a quarter of the height, buttons at a quarter and three quarters of the width.
    EXPECT_EQ(m_page->getCancelButton()->getPosition(), engine::Vec2(180.0f, 320.0f));
    EXPECT_EQ(m_page->getPlayButton()->getPosition(), engine::Vec2(540.0f, 320.0f));
    EXPECT_FLOAT_EQ(m_page->getPlayButton()->getScale(), 0.8f);
    EXPECT_TRUE(ShowsFile(m_page->getBanner(), "EndPage_AdsBanner_Banner.png"));
    // 576 is 0.45 of the 1280 height.
    EXPECT_EQ(m_page->getBanner()->getPosition(), engine::Vec2(360.0f, 576.0f));
    // The scale times the picture's own width must come to the full 720 across, so the check holds
    // whatever width the banner file has.
    EXPECT_FLOAT_EQ(m_page->getBanner()->getScaleX() * m_page->getBanner()->getContentSize().width, 720.0f);
    EXPECT_TRUE(ShowsFile(m_page->getRestartTip(), "EndPage_AdsRestartTip_En.png"));
    EXPECT_EQ(m_page->getRestartTip()->getPosition(), m_page->getBanner()->getPosition());
}

TEST_F(ContinuePageTest, RefusingMarksTheOfferUsedBeforeTheSceneHears)
{
    // The flag is read inside the observer, at the moment of the post. Reading it after the tap
    // would also pass if the page posted first and marked the offer used afterwards.
    bool usedWhenPosted = false;
    int refusals = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &refusals,
        [&](engine::Ref*) {
            ++refusals;
            usedWhenPosted = profile()->getIsGameRetied();
        },
        Notification::WillNotContinueGame);
    // CountPosts hands back a pointer to a running count, so it has to be set up before the tap,
    // and later checks through the same pointer see later posts too.
    int* continues = CountPosts(Notification::ContinueGame);

    TapNode(m_page->getCancelButton());
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(usedWhenPosted);
    EXPECT_EQ(*continues, 0);
    EXPECT_TRUE(ChildrenOf<AdsRetryLayer>(scene()).empty());
    EXPECT_EQ(PlayCount("btn.mp3"), 1);

    // Gone for good: a later pop-up continues nothing.
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(*continues, 0);
}

TEST_F(ContinuePageTest, AClosedPopUpContinuesTheRunOnce)
{
    int* continues = CountPosts(Notification::ContinueGame);
    int* refusals = CountPosts(Notification::WillNotContinueGame);
    LoadAd();
    TapNode(m_page->getPlayButton());
    EXPECT_TRUE(ads()->isShowing());
    EXPECT_FALSE(profile()->getIsGameRetied()) << "nothing is used up while the ad is on screen";
    // The page has to outlast the press, because it is the closing of the ad, not the tap, that
    // continues the run.
    ASSERT_EQ(ChildrenOf<AdsRetryLayer>(scene()).size(), 1u);

    CloseAd();
    EXPECT_EQ(*continues, 1);
    EXPECT_EQ(*refusals, 0);
    EXPECT_TRUE(profile()->getIsGameRetied());
    EXPECT_TRUE(ChildrenOf<AdsRetryLayer>(scene()).empty());

    // A second pop-up runs its full course after the page has gone. The count staying at 1 shows
    // that the page no longer answers to it.
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(*continues, 1);
}

TEST_F(ContinuePageTest, WithNoAdLoadedThePageWaitsForTheNextClosedPopUp)
{
    int* continues = CountPosts(Notification::ContinueGame);
    // No LoadAd() comes before this tap, so the press finds nothing to show and the show count
    // stays at 0.
    TapNode(m_page->getPlayButton()); // the pop-up is still loading
    Frame();
    EXPECT_FALSE(ads()->isShowing());
    EXPECT_EQ(ads()->getShowCount(), 0);
    EXPECT_EQ(*continues, 0);
    // An assertion rather than an expectation: the rest of the test means nothing unless the page
    // is still there to hear the next pop-up close.
    ASSERT_EQ(ChildrenOf<AdsRetryLayer>(scene()).size(), 1u);

    // A pop-up asked for elsewhere still continues the run.
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(*continues, 1);
    EXPECT_TRUE(ChildrenOf<AdsRetryLayer>(scene()).empty());
}

TEST_F(ContinuePageTest, ThePageClaimsNoTouchOfItsOwn)
{
    int claimed = 0;
    engine::Node* beneath = engine::Node::create();
    // The depth of -1000 puts this node under the page, and scene graph priority offers a touch to
    // upper nodes first. The listener therefore hears the tap only if nothing above has swallowed
    // it.
    scene()->addChild(beneath, -1000);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++claimed;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, beneath);
    // The point is well above the button row at y = 320, so neither button takes the tap and only
    // the page itself could.
    Tap(engine::Vec2(360.0f, 900.0f));
    EXPECT_EQ(claimed, 1);
}

// Each test starts with the reward offer at rest and a pop-up ready. A first press can therefore
// show an ad without LoadAd(), while a second ad in the same test has to be loaded first.
class RewardOfferTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        m_offer = AdsEndLayer::create();
        scene()->addChild(m_offer, 100);
        Step(1.0f); // slid in; the pop-up has loaded meanwhile
    }
    AdsEndLayer* m_offer = nullptr;
};

TEST_F(RewardOfferTest, SlidesInToTheRowAndGrowsItsButton)
{
    // Row at 0.08 of the lower half below the centre; the tip ends flush with the left edge.
    const float rowY = 640.0f - 640.0f * 0.08f;
    EXPECT_EQ(m_offer->getBanner()->getPosition(), engine::Vec2(360.0f, rowY));
    const float halfTip = m_offer->getPriceTip()->getContentSize().width * 0.5f;
    EXPECT_EQ(m_offer->getPriceTip()->getPosition(), engine::Vec2(halfTip, rowY));
    EXPECT_FLOAT_EQ(m_offer->getWatchButton()->getScale(), 1.0f);
    EXPECT_EQ(m_offer->getWatchButton()->getOpacity(), 255);
    // The tip covers the row from the left edge to twice halfTip, so the middle of what is left of
    // the 720 is 360 + halfTip. The button sits there, lowered by 0.11 of the banner's height.
    EXPECT_EQ(m_offer->getWatchButton()->getPosition(),
              engine::Vec2(360.0f + halfTip, rowY - 0.11f * m_offer->getBanner()->getContentSize().height));
}

TEST_F(RewardOfferTest, TwoPressesAndOneClosedPopUpPayTenFlowersOnce)
{
    profile()->setFlowerNum(5);
    int* updates = CountPosts(Notification::NeedUpdateNum);
    TapNode(m_offer->getWatchButton());
    ASSERT_TRUE(ads()->isShowing());
    TapNode(m_offer->getWatchButton()); // the ad covers the screen, but the press still reaches the button
    CloseAd();
    // One payment of 10 on top of 5. Paying once for each press would give 25.
    EXPECT_EQ(profile()->getFlowerNum(), 15);
    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(PlayCount("flowerPrice.mp3"), 1);
    EXPECT_EQ(PlayCount("btn.mp3"), 2);

    // The reward animation cleans up after itself; the button stays for another go.
    const size_t withAnimation = m_offer->getChildrenCount();
    // The count is taken after the ad has closed, with the animation's nodes already added. Two
    // fewer children after two seconds means those nodes have gone, and the next check makes sure
    // the button was not one of them.
    Step(2.0f);
    EXPECT_EQ(m_offer->getChildrenCount(), withAnimation - 2);
    EXPECT_NE(m_offer->getWatchButton()->getParent(), nullptr);
}

TEST_F(RewardOfferTest, APopUpClosedBeforeAnyPressPaysNothing)
{
    profile()->setFlowerNum(5);
    // The offer is on screen and an ad closes, but without a press the closing earns nothing and
    // the balance stays at 5.
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(profile()->getFlowerNum(), 5);
}

TEST_F(RewardOfferTest, OncePressedEveryClosedPopUpPaysUntilTheOfferLeaves)
{
    profile()->setFlowerNum(0);
    TapNode(m_offer->getWatchButton());
    CloseAd();
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds(); // asked for by another screen
    CloseAd();
    // One press and two closed ads pay 10 each. The press is not used up by the first payment.
    EXPECT_EQ(profile()->getFlowerNum(), 20);

    // Leaving the scene is what ends the paying: the third ad below would otherwise bring the
    // balance to 30. m_offer is not touched after this line.
    m_offer->removeFromParent();
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(profile()->getFlowerNum(), 20);
}

TEST_F(RewardOfferTest, APressWithNoAdLoadedPaysOnTheNextClosedPopUp)
{
    profile()->setFlowerNum(0);
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds(); // uses up the loaded ad
    CloseAd();
    // The press is remembered although no ad appears. The balance is still 0 straight after it and
    // becomes 10 when a pop-up asked for elsewhere closes.
    TapNode(m_offer->getWatchButton()); // the next one is still loading
    Frame();
    EXPECT_FALSE(ads()->isShowing());
    EXPECT_EQ(profile()->getFlowerNum(), 0);
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(profile()->getFlowerNum(), 10);
}

TEST_F(RewardOfferTest, EffectsOffPlaysNothing)
{
    profile()->setIsDisableEffectMusic(true);
    TapNode(m_offer->getWatchButton());
    CloseAd();
    EXPECT_TRUE(Effects().empty());
    // Switching effects off silences the sounds but not the reward. No starting balance is set in
    // this test, so the 10 also relies on the profile beginning with no flowers.
    EXPECT_EQ(profile()->getFlowerNum(), 10);
}

} // namespace
