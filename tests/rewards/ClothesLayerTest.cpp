// The costume shop driven through touches on the screen: browsing, buying, wearing, the wheel cards, the ad
// reward and leaving.
#include "support/RewardsTestBed.h"

#include <fstream>
#include <sstream>

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/AdsLogic/AdsLogic.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ClothesLayer.h"
#include "Scene/EndPage.h"
#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/Director.h"
#include "engine/ui/Button.h"

namespace {

using Bramblewick::BigLuckLayer;
using Bramblewick::ClothesLayer;
using Bramblewick::EBuybuttonState;
namespace Notification = Bramblewick::Notification;

// Taps well clear of every button, near the edges and in the middle of the screen.
const engine::Vec2 kRightEdge(650.0f, 1100.0f);
// On the 720-wide screen the outer 30 % on either side is x below 216 or above 504. x = 70
// therefore steps the row back by a card, and the 650 of kRightEdge steps it forward.
const engine::Vec2 kLeftEdge(70.0f, 1100.0f);

// Tests set the profile first, call OpenShop(), then touch the screen and step time. Effects on
// the profile are checked right after a tap, while panels and card moves need about 0.6 s of steps
// before their end state can be read.
class ClothesLayerTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        // The end page the shop is opened from, with its buttons (tags 100 to 102).
        m_endPage = std::make_unique<Bramblewick::EndPage>(scene());
        // The buttons have to exist before the shop opens: Cover() hides them, and the leaving
        // test expects to find them by tag and visible again.
        m_endPage->AddButtons({});
    }

    // Whatever the shop should show from the start, such as owned cards, language or a wide
    // screen, has to be in the profile before this call.
    ClothesLayer* OpenShop()
    {
        m_shop = ClothesLayer::create();
        // The shop gets a plain pointer while the fixture keeps the end page, so m_endPage has to
        // stay alive for as long as the shop may use it.
        m_shop->setEndPage(m_endPage.get());
        scene()->addChild(m_shop, 200);
        m_endPage->Cover(m_shop); // its buttons hidden while the shop is open
        Step(2.0f);               // the row has moved to card 2 and the main button has settled
        return m_shop;
    }

    /// Moves the row to card n by taps near the right edge.
    void GoToCard(int card)
    {
        // This goes forward only and does nothing when the row is already at or past the card.
        // From card 2, GoToCard(4) takes two taps. The row stops at 11, so a higher number would
        // never end the loop. The 0.6 s lets a move finish before the next tap.
        while (m_shop->getCurrentCard() < card) {
            Tap(kRightEdge);
            Step(0.6f);
        }
    }

    // What follows depends on the middle card: a locked one with a price opens the confirm panel,
    // an owned one is put on at once, a worn one just clicks, and cards 10 and 11 open the wheel.
    // Callers step time themselves when they need the panel fully open.
    void PressBuyButton() { TapNode(m_shop->getBuyButton()); }

    std::string MainButtonPicture() const { return m_shop->getBuyButton()->getNormalFile(); }

    // A plain pointer to a layer that hangs in the scene. Once the return button has been tapped
    // the layer is out of the scene, so tests stop using the pointer from there on.
    ClothesLayer* m_shop = nullptr;
    std::unique_ptr<Bramblewick::EndPage> m_endPage;
};

// Bit n of the unlocked number stands for card n, so the 0x300 of a fresh profile has bits 8 and 9
// set. Those two cards are also the worn ones, card 8 for the heroine and card 9 for the
// companion.
TEST_F(ClothesLayerTest, AFreshProfileOpensOnCard2WithCards8And9Worn)
{
    OpenShop();
    EXPECT_EQ(m_shop->getCurrentCard(), 2);
    ASSERT_EQ(m_shop->getCards().size(), 11u);
    EXPECT_EQ(m_shop->getCardState(2), EBuybuttonState::Locked);
    EXPECT_EQ(m_shop->getCardState(8), EBuybuttonState::ChoosedSk);
    EXPECT_EQ(m_shop->getCardState(9), EBuybuttonState::ChoosedMh);
    for (int card : {1, 3, 4, 5, 6, 7, 10, 11})
        EXPECT_EQ(m_shop->getCardState(card), EBuybuttonState::Locked) << "card " << card;
    for (int card = 1; card <= 11; ++card) {
        // Cards are counted from 1 but stored from 0, so card 8 is element 7. The worn mark is a
        // child of the card, found by its tag, and has to agree with the card's state.
        const bool marked =
            m_shop->getCards()[static_cast<size_t>(card - 1)]->getChildByTag(Bramblewick::Tag::kWornMark) != nullptr;
        EXPECT_EQ(marked, card == 8 || card == 9) << "card " << card;
    }

    EXPECT_EQ(m_shop->getPriceLabel()->getString(), "100");
    EXPECT_TRUE(m_shop->getPriceLabel()->isVisible());
    EXPECT_EQ(MainButtonPicture(), "buyBtn_locked_En.png");
    EXPECT_FLOAT_EQ(m_shop->getBuyButton()->getScale(), 1.5f);
    // The move that brings card 2 to the middle on opening plays the turn sound once, just as a
    // tap would.
    EXPECT_EQ(PlayCount("cardTurn.mp3"), 1);

    // Card 2 stands in the middle, the others edge to edge, turned away by 30 degrees a card and smaller.
    for (size_t k = 0; k < 11; ++k) {
        const engine::Sprite* card = m_shop->getCards()[k];
        const engine::Size cardSize = card->getContentSize();
        // Element 1 is card 2, hence the minus 1. Element 0 stands one card width left of 360 with
        // an angle of 30, and element 10 nine widths to the right with an angle of -270.
        EXPECT_FLOAT_EQ(card->getPositionX(), 360.0f + cardSize.width * (static_cast<float>(k) - 1.0f)) << k;
        EXPECT_FLOAT_EQ(card->getPositionY(), 640.0f + 0.2f * cardSize.height) << k;
        EXPECT_FLOAT_EQ(card->getOrbitAngle(), 30.0f * (1.0f - static_cast<float>(k))) << k;
        EXPECT_FLOAT_EQ(card->getScale(), k == 1 ? 1.0f : 0.8f) << k;
    }
    // The price stays above the middle of the screen.
    EXPECT_FLOAT_EQ(m_shop->getPriceLabel()->getPositionX(), 360.0f);
}

TEST_F(ClothesLayerTest, TheButtonsSitLowerOnAWideScreen)
{
    for (bool wide : {false, true}) {
        profile()->setIsWideScreen(wide);
        OpenShop();
        // The share is of half the 1280 screen height: 640 * 0.55 puts the button at 352, and 640
        // * 0.4 at 256 on a wide screen. The return button stays in the top left corner either
        // way.
        const float share = wide ? 0.4f : 0.55f;
        EXPECT_EQ(m_shop->getBuyButton()->getPosition(), engine::Vec2(360.0f, 640.0f * share)) << wide;
        EXPECT_EQ(m_shop->getReturnButton()->getPosition(), engine::Vec2(0.0f, 1280.0f)) << wide;
        // Takes the first shop out of the scene, so that the second round opens its own without
        // the old one beneath it.
        m_shop->removeFromParent();
    }
}

TEST_F(ClothesLayerTest, PricesShowOnlyOnCardsThatCost)
{
    OpenShop();
    GoToCard(4);
    EXPECT_EQ(m_shop->getPriceLabel()->getString(), "500");
    EXPECT_TRUE(m_shop->getPriceLabel()->isVisible());
    // Cards 8 and 9 are owned from the start, and 10 and 11 lead to the wheel, so none of the four
    // has a price to show. The label is hidden for them.
    for (int card = 8; card <= 11; ++card) {
        GoToCard(card);
        EXPECT_FALSE(m_shop->getPriceLabel()->isVisible()) << "card " << card;
    }
}

TEST_F(ClothesLayerTest, BuyingCard3WithExactly300Flowers)
{
    // Exactly the price of card 3, the lowest sum that may buy it. It guards the edge where a test
    // for more than the price would wrongly refuse.
    profile()->setFlowerNum(300);
    OpenShop();
    GoToCard(3);
    // The counters are set up after the row has reached card 3, so they hold only what the
    // purchase posts. Each pointer leads to a number that goes on rising, to be read after the
    // action.
    int* updates = CountPosts(Notification::NeedUpdateNum);
    int* heroineChanges = CountPosts(Notification::ChangeSk);
    int* companionChanges = CountPosts(Notification::ChangeMh);
    ClearAudio();

    PressBuyButton();
    Step(0.6f);
    ASSERT_TRUE(m_shop->IsBuyDetailShown());
    const engine::Vec2 main = m_shop->getBuyButton()->getPosition();
    // The main button shrinks to nothing and the two answers spread from its place, yes 160 to the
    // right and no 160 to the left, with the tip 70 above.
    EXPECT_EQ(m_shop->getYesButton()->getPosition(), main + engine::Vec2(160.0f, 0.0f));
    EXPECT_EQ(m_shop->getNoButton()->getPosition(), main - engine::Vec2(160.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_shop->getBuyButton()->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(m_shop->getFlowerTip()->getScale(), 1.0f);
    EXPECT_EQ(m_shop->getFlowerTip()->getPosition(), main + engine::Vec2(0.0f, 70.0f));
    EXPECT_EQ(m_shop->getFlowerTipPrice()->getString(), "300");
    // One of the two tips grows: the price tip when the flowers suffice, the ad tip when they fall
    // short.
    EXPECT_FLOAT_EQ(m_shop->getAdsTip()->getScale(), 0.0f);
    EXPECT_EQ(PlayCount("btnSpread.mp3"), 1);

    TapNode(m_shop->getYesButton());
    // No time is stepped after the tap: paying, unlocking, putting on and the notices all happen
    // within the touch itself. Only the closing of the panel takes time and is checked further
    // down.
    EXPECT_EQ(profile()->getFlowerNum(), 0);
    // Bit 3 for card 3 joins the two starting bits: 0x300 | 8 = 0x308.
    EXPECT_EQ(profile()->getclothesUnlockedIndex(), 0x300 | 8);
    // A costume number is not a card number: card 3 is the heroine's costume 2. Among the
    // companion's, card 2 is costume 1 and card 5 is costume 2.
    EXPECT_EQ(profile()->getSkShowIndex(), 2);
    EXPECT_EQ(m_shop->getCardState(3), EBuybuttonState::ChoosedSk);
    // The card worn before stays owned and loses its mark, as a character wears one costume at a
    // time. The companion's card is untouched, so her notice is not posted.
    EXPECT_EQ(m_shop->getCardState(8), EBuybuttonState::Unlocked);
    EXPECT_NE(m_shop->getCards()[2]->getChildByTag(Bramblewick::Tag::kWornMark), nullptr);
    EXPECT_EQ(m_shop->getCards()[7]->getChildByTag(Bramblewick::Tag::kWornMark), nullptr);
    EXPECT_EQ(MainButtonPicture(), "buyBtn_choosedSk_En.png");
    EXPECT_EQ(*updates, 1);
    EXPECT_EQ(*heroineChanges, 1);
    EXPECT_EQ(*companionChanges, 0);

    Step(0.6f);
    EXPECT_FALSE(m_shop->IsBuyDetailShown());
    EXPECT_FLOAT_EQ(m_shop->getBuyButton()->getScale(), 1.5f);
}

TEST_F(ClothesLayerTest, ShortOfFlowersTheConfirmShowsThePopUpAndItsCloseEarnsTen)
{
    // One flower short of card 2's price of 100, so the panel offers the ad in place of the price.
    profile()->setFlowerNum(99);
    LoadAd();
    OpenShop();
    PressBuyButton(); // card 2, 100 flowers
    Step(0.6f);
    EXPECT_FLOAT_EQ(m_shop->getAdsTip()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(m_shop->getFlowerTip()->getScale(), 0.0f);

    TapNode(m_shop->getYesButton());
    EXPECT_TRUE(ads()->isShowing());
    EXPECT_EQ(profile()->getFlowerNum(), 99) << "nothing is bought";
    EXPECT_EQ(profile()->getclothesUnlockedIndex(), 0x300);
    EXPECT_EQ(m_shop->getCardState(2), EBuybuttonState::Locked);

    // The reward comes with the closing of the ad, not with its showing: 99 + 10 = 109. That is
    // enough for card 2 and leaves 9 after the second try.
    CloseAd();
    EXPECT_EQ(profile()->getFlowerNum(), 109);
    EXPECT_EQ(PlayCount("flowerPrice.mp3"), 1);
    Step(0.6f);
    EXPECT_FALSE(m_shop->IsBuyDetailShown());

    // Now it buys.
    PressBuyButton();
    Step(0.6f);
    TapNode(m_shop->getYesButton());
    EXPECT_EQ(profile()->getFlowerNum(), 9);
    EXPECT_EQ(profile()->getMhShowIndex(), 1);
    EXPECT_EQ(m_shop->getCardState(9), EBuybuttonState::Unlocked);
}

TEST_F(ClothesLayerTest, EveryClosedPopUpPaysWhileTheShopIsOpenWhoeverAskedForIt)
{
    OpenShop();
    int* updates = CountPosts(Notification::NeedUpdateNum);
    LoadAd();
    // The ad is asked for directly, not through the shop's panel. The open shop pays its ten
    // flowers all the same, because it answers to any pop-up that closes.
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(profile()->getFlowerNum(), 10);
    EXPECT_EQ(*updates, 1);
    // Counted while the reward animation is still running, so that the count 1.6 s later shows its
    // two nodes gone.
    const size_t withAnimation = m_shop->getChildrenCount();
    Step(1.6f);
    EXPECT_EQ(m_shop->getChildrenCount(), withAnimation - 2) << "the heart and its glow leave";

    // After the shop is left, the same ad closes without a reward: the ten flowers from before
    // stay ten.
    TapNode(m_shop->getReturnButton());
    LoadAd();
    Bramblewick::AdsLogic::Singleton()->PopUpPopUpAdds();
    CloseAd();
    EXPECT_EQ(profile()->getFlowerNum(), 10);
}

TEST_F(ClothesLayerTest, ASecondTapOnTheClosingConfirmButtonBuysNothingMore)
{
    profile()->setFlowerNum(1000);
    OpenShop();
    GoToCard(3);
    PressBuyButton();
    Step(0.6f);
    TapNode(m_shop->getYesButton());
    ASSERT_EQ(profile()->getFlowerNum(), 700);
    // A sixth of the usual wait, so the second tap lands in the middle of the closing. A second
    // charge of 300 would leave 400 and not 700.
    Step(0.1f); // the panel is shrinking, the button still under the finger
    TapNode(m_shop->getYesButton());
    EXPECT_EQ(profile()->getFlowerNum(), 700);

    // Nor does a confirm caught while a move closes the panel buy the card that comes to the middle.
    Tap(kRightEdge);
    PressBuyButton();
    Step(0.6f);
    // The tap before the panel opened led to card 4, and this one leads on to card 5 while the
    // panel closes. The confirm that follows belongs to neither card and must not spend anything.
    Tap(kRightEdge);
    Step(0.1f);
    TapNode(m_shop->getYesButton());
    EXPECT_EQ(profile()->getFlowerNum(), 700);
    EXPECT_EQ(m_shop->getCardState(5), EBuybuttonState::Locked);
}

TEST_F(ClothesLayerTest, TheNoButtonClosesThePanel)
{
    profile()->setFlowerNum(500);
    OpenShop();
    PressBuyButton();
    Step(0.6f);
    TapNode(m_shop->getNoButton());
    Step(0.6f);
    EXPECT_FALSE(m_shop->IsBuyDetailShown());
    // The answers go back to where they spread from, under the main button, which returns to its
    // normal scale of 1.5. The 500 flowers would have covered the price, so keeping them shows
    // that nothing was bought.
    EXPECT_EQ(m_shop->getYesButton()->getPosition(), m_shop->getBuyButton()->getPosition());
    EXPECT_FLOAT_EQ(m_shop->getBuyButton()->getScale(), 1.5f);
    EXPECT_EQ(profile()->getFlowerNum(), 500);
}

TEST_F(ClothesLayerTest, AMoveClosesAnOpenPanel)
{
    profile()->setFlowerNum(500);
    OpenShop();
    PressBuyButton();
    Step(0.6f);
    Tap(kRightEdge);
    Step(0.6f);
    EXPECT_EQ(m_shop->getCurrentCard(), 3);
    EXPECT_FALSE(m_shop->IsBuyDetailShown());
    EXPECT_FLOAT_EQ(m_shop->getFlowerTip()->getScale(), 0.0f);
}

TEST_F(ClothesLayerTest, TheMainButtonGrowsWhilePressed)
{
    OpenShop();
    engine::ui::Button* button = m_shop->getBuyButton();
    const engine::Vec2 at = ScreenCentre(button);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // The touch phases are sent one by one, since a whole tap would hide the state in between. All
    // three calls use the id 77, so they stand for one finger. Pressing grows the button from 1.5
    // to 1.6, and a move of a single point already takes it back.
    view->handleTouchBeganInPoints(77, at);
    EXPECT_FLOAT_EQ(button->getScale(), 1.6f);
    view->handleTouchMovedInPoints(77, at + engine::Vec2(1.0f, 0.0f));
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    view->handleTouchCancelledInPoints(77, at);
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    EXPECT_FALSE(m_shop->IsBuyDetailShown()) << "only a release opens the panel";
}

// One gesture and the card it should end on. Equal from and to make a tap. The name becomes part
// of the test's name, so it has to be unique and made of letters and digits.
struct TouchCase {
    const char* name;
    engine::Vec2 from;
    engine::Vec2 to;
    int expectedCard; // starting from card 2
};

class ShopTouches : public ClothesLayerTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(ShopTouches, SwipesAndTapsMoveByTheirThresholds)
{
    OpenShop();
    const TouchCase& c = GetParam();
    // Traced at the limits: 6 and 6 give 36 + 36 = 72, still a tap, and it falls in the middle;
    // 8.5 squared is 72.25, a swipe. The tap bands end at 216 and 504, so 214 and 506 move the row
    // while 218 and 502 do not. A drag of 30 across and 100 up is too steep to count.
    Drag(c.from, c.to);
    Step(0.6f);
    EXPECT_EQ(m_shop->getCurrentCard(), c.expectedCard);
}

// On a 720-wide screen a drag is a swipe when its squared length exceeds 72; taps move within 30 % of an edge.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ShopTouches,
    ::testing::Values(TouchCase{"SquaredLength72IsATapInTheMiddle", {300, 1100}, {306, 1106}, 2},
                      TouchCase{"SquaredLength72AndAQuarterSwipesLeft", {300, 1100}, {291.5f, 1100}, 3},
                      TouchCase{"SwipeRightShowsThePreviousCard", {300, 1100}, {308.5f, 1100}, 1},
                      TouchCase{"ASteepSwipeDoesNothing", {300, 1000}, {330, 1100}, 2},
                      TouchCase{"ASwipeEndingNearTheRightEdgeStillGoesByItsDirection", {500, 1100}, {650, 1100}, 1},
                      TouchCase{"TapJustInsideTheRightBand", {506, 1100}, {506, 1100}, 3},
                      TouchCase{"TapJustOutsideTheRightBand", {502, 1100}, {502, 1100}, 2},
                      TouchCase{"TapJustInsideTheLeftBand", {214, 1100}, {214, 1100}, 1},
                      TouchCase{"TapJustOutsideTheLeftBand", {218, 1100}, {218, 1100}, 2},
                      TouchCase{"ATapOnTheCardsNearTheEdgeCounts", {600, 744}, {600, 744}, 3}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST_F(ClothesLayerTest, TheEndsOfTheRowPlayTheTurnAndMoveNothing)
{
    OpenShop();
    // The shop opens on card 2, so one step back reaches the first card. The next tap on the same
    // side is the one that has nowhere to go.
    Tap(kLeftEdge);
    Step(0.6f);
    ASSERT_EQ(m_shop->getCurrentCard(), 1);
    ClearAudio();
    const engine::Vec2 first = m_shop->getCards().front()->getPosition();
    Tap(kLeftEdge);
    Step(0.6f);
    EXPECT_EQ(m_shop->getCurrentCard(), 1);
    EXPECT_EQ(m_shop->getCards().front()->getPosition(), first);
    EXPECT_EQ(PlayCount("cardTurn.mp3"), 1);

    GoToCard(11);
    ClearAudio();
    const engine::Vec2 last = m_shop->getCards().back()->getPosition();
    Tap(kRightEdge);
    Step(0.6f);
    EXPECT_EQ(m_shop->getCurrentCard(), 11);
    EXPECT_EQ(m_shop->getCards().back()->getPosition(), last);
    EXPECT_EQ(PlayCount("cardTurn.mp3"), 1);
}

TEST_F(ClothesLayerTest, QuickMovesStillEndWithTheMiddleCardCentred)
{
    OpenShop();
    Tap(kRightEdge);
    // Shorter than a move takes, so the next tap meets cards still on their way. If a new move
    // started from wherever the cards happened to be, the row would end off centre.
    Step(0.2f);
    Tap(kRightEdge);
    Step(0.1f);
    Tap(kRightEdge);
    Step(0.6f);
    ASSERT_EQ(m_shop->getCurrentCard(), 5);
    for (size_t k = 0; k < 11; ++k)
        EXPECT_FLOAT_EQ(m_shop->getCards()[k]->getPositionX(),
                        360.0f + m_shop->getCards()[k]->getContentSize().width * (static_cast<float>(k) - 4.0f))
            << k;
    // Card 5 is element 4. Card 4 was passed in a hurry and has to be back at 0.8, not left at a
    // scale from halfway.
    EXPECT_FLOAT_EQ(m_shop->getCards()[4]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(m_shop->getCards()[3]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(m_shop->getCards()[4]->getOrbitAngle(), 0.0f);
}

TEST_F(ClothesLayerTest, Cards10And11OpenTheWheelWithoutTheBanner)
{
    OpenShop();
    for (int card : {10, 11}) {
        GoToCard(card);
        ClearAudio();
        PressBuyButton();
        Frame();
        const auto wheels = ChildrenOf<BigLuckLayer>(m_shop);
        ASSERT_EQ(wheels.size(), 1u) << "card " << card;
        BigLuckLayer* wheel = wheels.front();
        EXPECT_EQ(wheel->getLocalZOrder(), Bramblewick::ZOrder::kLuckWheelInShop);
        EXPECT_FALSE(wheel->getIsDailySignPage());
        EXPECT_EQ(wheel->getSignBanner(), nullptr);
        // No spread sound and no panel: these cards skip the confirm step altogether.
        EXPECT_EQ(PlayCount("btnSpread.mp3"), 0);
        EXPECT_FALSE(m_shop->IsBuyDetailShown());
        Step(0.6f);
        TapNode(wheel->getReturnButton());
        // The wheel has to be gone before the next card is tried, because each round expects to
        // find exactly one.
        EXPECT_TRUE(ChildrenOf<BigLuckLayer>(m_shop).empty());
    }
}

TEST_F(ClothesLayerTest, AWornCardOnlyClicks)
{
    OpenShop();
    GoToCard(8);
    ClearAudio();
    int* heroineChanges = CountPosts(Notification::ChangeSk);
    PressBuyButton();
    Step(0.6f);
    // Comparing the whole list also rules out any second sound, such as the panel's. The turns
    // played on the way to card 8 were cleared before.
    EXPECT_EQ(Effects(), std::vector<std::string>{"btn.mp3"});
    EXPECT_EQ(*heroineChanges, 0);
    EXPECT_EQ(m_shop->getCardState(8), EBuybuttonState::ChoosedSk);
    EXPECT_FALSE(m_shop->IsBuyDetailShown());
}

TEST_F(ClothesLayerTest, AnOwnedCardIsPutOnWithoutPaying)
{
    // 1 << 5 is 0x20, so the profile starts with 0x320 and owns card 5. Three flowers are below
    // every price seen here, so a charge could not go unnoticed.
    profile()->setclothesUnlockedIndex(0x300 | (1 << 5));
    profile()->setFlowerNum(3);
    OpenShop();
    GoToCard(5);
    EXPECT_EQ(MainButtonPicture(), "buyBtn_Unlocked_En.png");
    int* companionChanges = CountPosts(Notification::ChangeMh);
    PressBuyButton();
    EXPECT_EQ(profile()->getMhShowIndex(), 2);
    EXPECT_EQ(*companionChanges, 1);
    EXPECT_EQ(m_shop->getCardState(5), EBuybuttonState::ChoosedMh);
    EXPECT_EQ(m_shop->getCardState(9), EBuybuttonState::Unlocked);
    EXPECT_EQ(profile()->getFlowerNum(), 3);
    // The worn picture is the same for both characters: card 5 is the companion's, yet the button
    // takes the file with Sk in its name.
    EXPECT_EQ(MainButtonPicture(), "buyBtn_choosedSk_En.png");
}

TEST_F(ClothesLayerTest, ReturningSavesShowsTheEndPageButtonsAndLeaves)
{
    OpenShop();
    // Changed after the shop has opened, so the 77 can reach the file only if leaving saves the
    // profile as it is at that moment. The file calls the flowers followerNum.
    profile()->setFlowerNum(77);
    ClearAudio();
    TapNode(m_shop->getReturnButton());
    EXPECT_TRUE(ChildrenOf<ClothesLayer>(scene()).empty());
    for (int tag : Bramblewick::Tag::kEndPageButtons)
        EXPECT_TRUE(scene()->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_EQ(PlayCount("btn.mp3"), 1);

    std::ifstream file(Bramblewick::SaveGameLogic::FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("followerNum=\"77\""), std::string::npos) << text.str();
}

TEST_F(ClothesLayerTest, JapaneseDevicesTakeThePlainTwoVariantPictures)
{
    // Both the device's language text and the profile's language are set before the shop opens,
    // since the button has its picture from the start. Card 2 is owned through bit 2, which gives
    // the unlocked picture first; the step to card 3 then gives the locked one.
    engine::Device::getInstance()->setLanguageText("ja");
    profile()->setLanguageType(Bramblewick::MainCharacter::kLanguageJapanese);
    profile()->setclothesUnlockedIndex(0x300 | (1 << 2));
    OpenShop();
    EXPECT_EQ(MainButtonPicture(), "buyBtn_Unlocked.png");
    EXPECT_FALSE(m_shop->getFlowerTipPrice()->isVisible());
    Tap(kRightEdge);
    Frame();
    EXPECT_EQ(MainButtonPicture(), "buyBtn_locked_Jp.png");
}

} // namespace
