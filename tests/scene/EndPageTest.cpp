// The end page, its buttons, the difficulty counters, the tutorial rule and the scene's own buttons and keys.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/AdsEndLayer.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BackgroundLayer.h"
#include "Layers/Background_MarrigeLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ClothesLayer.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/LoveBookLayer.h"
#include "Layers/PauseLayer.h"
#include "Layers/RatingLayer.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/device/GLView.h"
#include "engine/device/LocalInterstitialPlugin.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

using Bramblewick::MainCharacter;

// Options for a game that goes straight into its runs. The test of the tutorial rule builds its
// harness without them, because it has to play through the tutorial.
GameHarness::Options Ready()
{
    GameHarness::Options options;
    options.skipTutorial = true;
    return options;
}

// Delivery happens within the call: EndRun checks the end state right after posting, with no frame
// stepped in between.
void Post(const char* name)
{
    engine::NotificationCenter::getInstance()->postNotification(name);
}

/// Ends the current run with `score` and waits for the end page; refuses the continue offer when it comes.
void EndRun(GameHarness& game, int score)
{
    // The score goes in before the end is posted, so that whatever reads it on the way to the end
    // page already finds this run's value.
    game.profile()->setScore(score);
    Post(Bramblewick::Notification::SkEnd);
    // A failed ASSERT leaves this helper but not the test that called it, so a caller runs on
    // after a failure here and may report follow-up errors.
    ASSERT_TRUE(game.inState(&SceneMainMenu::End_State));
    // Just past the two seconds the labels take to appear; after 1.9 seconds they are still
    // missing.
    game.step(2.1f);
    ASSERT_NE(game.scene()->getScoreLabel(), nullptr);
    // With the labels up but no play button, the continue offer is standing in front of the
    // buttons. Refusing it is what brings them in.
    if (!game.scene()->getPlayButton()) {
        game.refuseContinue();
    }
    ASSERT_NE(game.scene()->getPlayButton(), nullptr);
}

/// A run started and ended with a score of 4 (no continue offer), the end page's buttons grown.
void OpenEndPage(GameHarness& game)
{
    game.startRun();
    // Marks the continue offer as already used for this run, so the end page goes straight to its
    // buttons.
    game.profile()->setIsGameRetied(true);
    EndRun(game, 4);
    // The buttons start growing when the page brings them in. One more second takes them to full
    // size, so that a tap aimed at one of them lands.
    game.step(1.0f);
}

/// Plays runs to that many end pages (scoring 5, refusing the continue offer), closing every ad shown; the
/// numbers of the pages (from 1) that brought one.
std::vector<int> PagesWithAd(GameHarness& game, engine::LocalInterstitialPlugin& ads, int pages)
{
    // Holds page numbers and not a plain count, so a test can tell an ad on pages 3, 6 and 9 from
    // three ads on the wrong pages.
    std::vector<int> pagesWithAd;
    for (int page = 1; page <= pages; ++page) {
        // The first pass has no end page to start from, while each later pass starts from the page
        // the previous one left open.
        game.startRunFromAnyPlayButton();
        game.profile()->setIsGameRetied(true);
        // The count is taken before the run ends because the ad comes up while EndRun is waiting.
        // A higher count afterwards means that this page brought it.
        const int shown = ads.getShowCount();
        EndRun(game, 5);
        if (ads.getShowCount() > shown) {
            pagesWithAd.push_back(page);
        }
        game.frame();
        // The ad is closed before the loop goes on, so the next pass does not have to start a run
        // underneath it.
        if (ads.isShowing()) {
            ads.closeAd();
        }
        game.step(1.5f); // the next ad loads meanwhile
    }
    return pagesWithAd;
}

// Follows one end page through its two stages. The labels and the offer come first, then the
// refusal brings the buttons without touching the labels. The two steps bracket the delay: nothing
// at 1.9 seconds, labels at 2.1.
TEST(EndPage, LabelsComeTwoSecondsAfterTheEndThenTheContinueOffer)
{
    GameHarness game(Ready());
    game.startRun();
    // Three different numbers, so a label wired to the wrong value fails. The best score of 12
    // lies above the run's 7 and therefore cannot be overtaken by it.
    game.profile()->setScore(7);
    game.profile()->setBestScore(12);
    game.profile()->setFlowerNum(34);
    Post(Bramblewick::Notification::SkEnd);
    game.step(1.9f);
    EXPECT_EQ(game.scene()->getScoreLabel(), nullptr);
    game.step(0.2f);
    SceneMainMenu* scene = game.scene();
    ASSERT_NE(scene->getScoreLabel(), nullptr);
    EXPECT_EQ(scene->getScoreLabel()->getString(), "7");
    EXPECT_EQ(scene->getBestScoreLabel()->getString(), "12");
    auto* flowers =
        dynamic_cast<engine::LabelAtlas*>(scene->getFlowerIcon()->getChildByTag(Bramblewick::Tag::kEndPageFlowerLabel));
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->getString(), "34");
    EXPECT_NE(scene->getChildByName("BackLayerColor"), nullptr);
    EXPECT_EQ(game.playCount("endScoreShow.mp3"), 1);
    // The continue offer is still open for this run: the continue page, no buttons yet.
    ASSERT_EQ(game.countChildren<Bramblewick::AdsRetryLayer>(), 1);
    EXPECT_EQ(game.findChild<Bramblewick::AdsRetryLayer>()->getLocalZOrder(), Bramblewick::ZOrder::kContinuePage);
    EXPECT_EQ(scene->getPlayButton(), nullptr);
    // The page is counted when its buttons come, not when its labels do: 0 while the offer is
    // open, 1 after the refusal. The rule for every third ad rests on this count.
    EXPECT_EQ(game.profile()->getEndPageShowTime(), 0u);

    // Flowers earned meanwhile (an ad reward) are shown at once.
    game.profile()->setFlowerNum(44);
    // Changing the profile alone is not what is tested here; the post is the signal to refresh,
    // and the same label node then has to read 44 in place of 34.
    Post(Bramblewick::Notification::NeedUpdateNum);
    EXPECT_EQ(flowers->getString(), "44");

    // Refused: the buttons fly in, the labels are not built again.
    engine::LabelAtlas* label = scene->getScoreLabel();
    game.refuseContinue();
    EXPECT_TRUE(game.profile()->getIsGameRetied());
    EXPECT_EQ(scene->getScoreLabel(), label);
    ASSERT_NE(scene->getAdsEndLayer(), nullptr);
    EXPECT_EQ(game.countChildren<Bramblewick::AdsEndLayer>(), 1);
    EXPECT_EQ(scene->getAdsEndLayer()->getLocalZOrder(), Bramblewick::ZOrder::kRewardOffer);
    ASSERT_NE(scene->getPlayButton(), nullptr);
    // The buttons can be reached by tag and by getter, and both ways have to lead to the same
    // node.
    EXPECT_EQ(scene->getChildByTag(Bramblewick::Tag::kEndPagePlayButton), scene->getPlayButton());
    EXPECT_EQ(scene->getChildByTag(Bramblewick::Tag::kEndPageClothesButton), scene->getClothesButton());
    EXPECT_EQ(scene->getChildByTag(Bramblewick::Tag::kEndPageSceneButton), scene->getSceneButton());
    EXPECT_NE(scene->getLoveBookButton(), nullptr);
    EXPECT_NE(scene->getLoveBookEffect(), nullptr);
    EXPECT_EQ(game.profile()->getEndPageShowTime(), 1u);
    game.step(1.0f);
    // Full size differs per button, 0.8 for play and 1.2 for the scene button, so neither can be
    // checked against a scale of 1.
    EXPECT_FLOAT_EQ(scene->getPlayButton()->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(scene->getSceneButton()->getScale(), 1.2f);
    EXPECT_EQ(game.playCount("btnSpread.mp3"), 1);
}

// Covers the accepted offer: a tap on the continue page shows the ad, and once it is closed the
// same run goes on. The run resumes in the normal phase and not in the easy one that a fresh run
// begins with.
TEST(EndPage, AWatchedAdContinuesTheRunAtTheNormalPhaseWithItsScore)
{
    GameHarness game(Ready());
    auto* ads = game.ads();
    ASSERT_NE(ads, nullptr);
    game.startRun();
    game.step(1.0f); // the pop-up has loaded
    game.profile()->setScore(15);
    Post(Bramblewick::Notification::SkEnd);
    // Two of the three seconds pass before the offer appears; the rest gives the page time to be
    // in place for the tap.
    game.step(3.0f);
    auto* page = game.findChild<Bramblewick::AdsRetryLayer>();
    ASSERT_NE(page, nullptr);
    game.tapNode(page->getPlayButton());
    ASSERT_TRUE(ads->isShowing());
    ads->closeAd();
    game.step(0.1f);

    SceneMainMenu* scene = game.scene();
    EXPECT_TRUE(game.inState(&SceneMainMenu::Run_Normal_State));
    EXPECT_EQ(game.findChild<Bramblewick::AdsRetryLayer>(), nullptr);
    EXPECT_EQ(game.profile()->getScore(), 15);
    // The offer is spent once it has been taken. This flag is what sends the next end of the same
    // run directly to the buttons.
    EXPECT_TRUE(game.profile()->getIsGameRetied());
    // Everything the end page put over the game has to be gone, the labels as well as the colour
    // layer, and the pause button and the touch listener have to be back, or the resumed run could
    // not be played.
    EXPECT_EQ(scene->getScoreLabel(), nullptr);
    EXPECT_EQ(scene->getChildByName("BackLayerColor"), nullptr);
    EXPECT_TRUE(scene->getPauseButton()->isVisible());
    EXPECT_TRUE(scene->hasTouchListener());

    // The next end of this run goes straight to the buttons.
    Post(Bramblewick::Notification::SkEnd);
    game.step(2.1f);
    EXPECT_EQ(game.findChild<Bramblewick::AdsRetryLayer>(), nullptr);
    EXPECT_NE(scene->getPlayButton(), nullptr);
}

TEST(EndPage, CostumeButtonOpensTheShopAndHidesTheButtons)
{
    GameHarness game(Ready());
    OpenEndPage(game);
    SceneMainMenu* scene = game.scene();
    game.tapNode(scene->getClothesButton());
    ASSERT_NE(scene->getClothesLayer(), nullptr);
    EXPECT_EQ(game.findChild<Bramblewick::ClothesLayer>(), scene->getClothesLayer());
    EXPECT_EQ(scene->getClothesLayer()->getLocalZOrder(), Bramblewick::ZOrder::kClothesShop);
    // The buttons are hidden, not removed: the getters still return them, and closing the shop
    // makes them visible again.
    EXPECT_FALSE(scene->getPlayButton()->isVisible());
    EXPECT_FALSE(scene->getClothesButton()->isVisible());
    EXPECT_FALSE(scene->getSceneButton()->isVisible());
}

// The two pages share one closing test, since both have to hand the end page back in the same
// state.
enum class PageOverTheEndPage { ClothesShop, LoveBook };

// GoogleTest finds this overload through the namespace of its argument and uses it to print the
// parameter when a test fails. It has to stay in the same namespace as the enum.
void PrintTo(PageOverTheEndPage page, std::ostream* os)
{
    *os << (page == PageOverTheEndPage::ClothesShop ? "costume shop" : "love book");
}

class PagesOverTheEndPage : public ::testing::TestWithParam<PageOverTheEndPage> {};

TEST_P(PagesOverTheEndPage, ClosingOneBringsTheButtonsBackAndLeavesNoShopBehind)
{
    const bool isShop = GetParam() == PageOverTheEndPage::ClothesShop;
    GameHarness game(Ready());
    OpenEndPage(game);
    SceneMainMenu* scene = game.scene();
    game.tapNode(isShop ? scene->getClothesButton() : scene->getLoveBookButton());
    // The two layer types have no common pointer type for the conditional operator, so one side is
    // cast to the base class and the other then converts by itself.
    engine::Layer* page = isShop ? static_cast<engine::Layer*>(game.findChild<Bramblewick::ClothesLayer>())
                                 : game.findChild<Bramblewick::LoveBookLayer>();
    ASSERT_NE(page, nullptr);
    // The scene keeps a pointer for the shop but not for the love book, so with the book open this
    // getter has to stay null.
    EXPECT_EQ(scene->getClothesLayer(), isShop ? page : nullptr);
    game.step(2.0f); // popped in
    game.tapNode(FindButton(page, "BtnReturn.png"));
    EXPECT_EQ(game.countChildren<Bramblewick::ClothesLayer>() + game.countChildren<Bramblewick::LoveBookLayer>(), 0);
    // The pointer has to be cleared together with the layer, or the scene would go on handing out
    // a shop that is gone.
    EXPECT_EQ(scene->getClothesLayer(), nullptr);
    EXPECT_TRUE(scene->getPlayButton()->isVisible());
    EXPECT_TRUE(scene->getClothesButton()->isVisible());
    EXPECT_TRUE(scene->getSceneButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesOverTheEndPage,
                         ::testing::Values(PageOverTheEndPage::ClothesShop, PageOverTheEndPage::LoveBook));

// Starting each counter at 1 keeps the outcomes apart: 2 means counted up, 0 means cleared, and 1
// would mean left alone. A score of 9, for example, turns 1, 1, 1 into 2, 0, 0.
struct CounterCase {
    int score;
    int reduce, increase, hard; // after the run, from 1, 1, 1
};

void PrintTo(const CounterCase& c, std::ostream* os)
{
    *os << "score " << c.score;
}

class DifficultyCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(DifficultyCounters, FollowTheRunsScore)
{
    const CounterCase c = GetParam();
    GameHarness game(Ready());
    game.startRun();
    // Set once the run is under way, so that the difference seen at the end comes from how the run
    // ended.
    game.profile()->setReduceDifficultyCount(1);
    game.profile()->setIncreaseDifficultyCount(1);
    game.profile()->setIncreaseHardDifficultyCount(1);
    game.profile()->setIsGameRetied(true);
    EndRun(game, c.score);
    EXPECT_EQ(game.profile()->getReduceDifficultyCount(), c.reduce);
    EXPECT_EQ(game.profile()->getIncreaseDifficultyCount(), c.increase);
    EXPECT_EQ(game.profile()->getIncreaseHardDifficultyCount(), c.hard);
}

// The scores sit on both sides of each limit. Up to 9 the first counter rises, from 10 to 20 all
// three are cleared, from 21 the second rises, and from 51 the third rises with it.
INSTANTIATE_TEST_SUITE_P(Scores, DifficultyCounters,
                         ::testing::Values(CounterCase{0, 2, 0, 0}, CounterCase{9, 2, 0, 0}, CounterCase{10, 0, 0, 0},
                                           CounterCase{20, 0, 0, 0}, CounterCase{21, 0, 2, 0}, CounterCase{50, 0, 2, 0},
                                           CounterCase{51, 0, 2, 2}));

class EndPageAds : public ::testing::TestWithParam<int> {};

// The runs score 5, well below either parameter, so the best score stays at 20 or 21 for all nine
// pages. At 21 the ads fall on pages 3, 6 and 9; at 20 there are none, although the pages are
// still counted.
TEST_P(EndPageAds, EveryThirdEndPageShowsAnAdOnceTheBestScoreReached21)
{
    const int bestScore = GetParam();
    GameHarness game(Ready());
    auto* ads = game.ads();
    ASSERT_NE(ads, nullptr);
    game.profile()->setBestScore(bestScore);
    const std::vector<int> pagesWithAd = PagesWithAd(game, *ads, 9);
    EXPECT_EQ(game.profile()->getEndPageShowTime(), 9u);
    EXPECT_EQ(pagesWithAd, bestScore >= 21 ? std::vector<int>({3, 6, 9}) : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(BestScores, EndPageAds, ::testing::Values(20, 21));

TEST(EndPage, TheTutorialEndsAfterAScoringRunAndTheWheelComesFirstNextTime)
{
    GameHarness game;
    game.startRun(); // through the tutorial
    ASSERT_TRUE(game.profile()->getIsNeedTutorial()) << "still due: nothing was scored yet";
    // EndRun writes only the score, so the best score is set by hand to match a run of 3.
    game.profile()->setBestScore(3);
    EndRun(game, 3);
    EXPECT_FALSE(game.profile()->getIsNeedTutorial());
    EXPECT_TRUE(game.scene()->getLuckWheelOnNextPlay());

    game.step(1.0f);
    game.tapNode(game.scene()->getPlayButton());
    // The flag works once: the tap on the play button uses it up, even though the wheel is still
    // open and the run has not started.
    EXPECT_FALSE(game.scene()->getLuckWheelOnNextPlay());
    EXPECT_EQ(game.scene()->getPlayButton(), nullptr) << "the end page makes room for the wheel";
    ASSERT_NE(game.findChild<Bramblewick::BigLuckLayer>(), nullptr);
    EXPECT_TRUE(game.findChild<Bramblewick::BigLuckLayer>()->getIsDailySignPage());
    EXPECT_EQ(game.findChild<Bramblewick::BigLuckLayer>()->getLocalZOrder(), Bramblewick::ZOrder::kLuckWheel);
    EXPECT_TRUE(game.inState(&SceneMainMenu::End_State)) << "the run starts when the wheel closes";
    game.closeLuckWheel();
    EXPECT_TRUE(game.inState(&SceneMainMenu::Run_Easy_State));
    Post(Bramblewick::Notification::LuckCircleFinish); // no longer observed
    EXPECT_TRUE(game.inState(&SceneMainMenu::Run_Easy_State));

    game.profile()->setIsGameRetied(true);
    // The second round has no wheel flag left, so the same tap that opened the wheel before now
    // leads directly into the easy phase.
    EndRun(game, 3);
    game.step(1.0f);
    game.tapNode(game.scene()->getPlayButton());
    EXPECT_TRUE(game.inState(&SceneMainMenu::Run_Easy_State)) << "the second play starts at once";
}

// Walks the button through three situations: not yet rated, rated with music on, and rated with
// music off. Scene index 0 goes with the day background and 1 with the night one, and after a
// switch the other getter returns null.
TEST(EndPage, DayNightButtonAsksForARatingFirst)
{
    GameHarness game(Ready());
    OpenEndPage(game);
    SceneMainMenu* scene = game.scene();
    ASSERT_NE(scene->getDayBackground(), nullptr);

    game.tapNode(scene->getSceneButton());
    EXPECT_EQ(game.countChildren<Bramblewick::RatingLayer>(), 1);
    EXPECT_NE(scene->getDayBackground(), nullptr);
    EXPECT_EQ(game.profile()->getSceneIndex(), 0u);
    // Taken away directly and not through one of its buttons, so the profile still counts the game
    // as not rated.
    game.findChild<Bramblewick::RatingLayer>()->removeFromParent();

    game.profile()->setIsAppRated(true);
    // Drops what was recorded so far, so the check on the music looks at what the switch itself
    // starts.
    game.audio()->clear();
    game.tapNode(scene->getSceneButton());
    EXPECT_EQ(scene->getDayBackground(), nullptr);
    ASSERT_NE(scene->getNightBackground(), nullptr);
    EXPECT_EQ(game.profile()->getSceneIndex(), 1u);
    // The old layer has to leave the scene; a cleared getter alone would not prove that.
    EXPECT_EQ(game.countChildren<Bramblewick::BackgroundLayer>(), 0);
    EXPECT_EQ(game.audio()->getBackgroundMusic(), "NightLoveSceneBg.mp3");

    // With music off the scene still switches back to day, but the last music recorded remains the
    // night track.
    game.profile()->setIsDisableBgMusic(true);
    game.tapNode(scene->getSceneButton());
    EXPECT_NE(scene->getDayBackground(), nullptr);
    EXPECT_EQ(scene->getNightBackground(), nullptr);
    EXPECT_EQ(game.profile()->getSceneIndex(), 0u);
    EXPECT_EQ(game.audio()->getBackgroundMusic(), "NightLoveSceneBg.mp3") << "music off: nothing new starts";
}

TEST(EndPage, RefusingToRateAsksAgainAndRatingSwitchesTheSceneFromThenOn)
{
    GameHarness game(Ready());
    OpenEndPage(game);
    SceneMainMenu* scene = game.scene();

    game.tapNode(scene->getSceneButton());
    auto* rating = game.findChild<Bramblewick::RatingLayer>();
    ASSERT_NE(rating, nullptr);
    game.step(0.5f); // popped in
    game.tapNode(FindButton(rating, "Btn_willnotrate_normal_En.png"));
    game.frame();
    EXPECT_EQ(game.countChildren<Bramblewick::RatingLayer>(), 0);
    EXPECT_EQ(game.profile()->getSceneIndex(), 0u);

    game.tapNode(scene->getSceneButton());
    // The first rating layer is gone after the refusal, so the pointer has to be fetched again
    // before its buttons are searched.
    rating = game.findChild<Bramblewick::RatingLayer>();
    ASSERT_NE(rating, nullptr) << "a refusal is not remembered";
    game.step(0.5f);
    game.tapNode(FindButton(rating, "Btn_rate_normal_En.png"));
    game.frame();
    EXPECT_TRUE(game.profile()->getIsAppRated());
    EXPECT_EQ(game.countChildren<Bramblewick::RatingLayer>(), 0);
    EXPECT_EQ(game.profile()->getSceneIndex(), 0u) << "rating itself does not switch the scene";

    // Once rated, each tap switches at once: the index goes from 0 to 1 and back to 0 with no
    // rating page in between.
    for (unsigned expected : {1u, 0u}) {
        game.tapNode(scene->getSceneButton());
        EXPECT_EQ(game.countChildren<Bramblewick::RatingLayer>(), 0);
        EXPECT_EQ(game.profile()->getSceneIndex(), expected);
    }
}

TEST(EndPage, DisabledAdsHideTheDayNightButton)
{
    GameHarness::Options options = Ready();
    options.prepareProfile = [](MainCharacter* profile) { profile->setIsDisableAds(true); };
    GameHarness game(options);
    game.startRun();
    game.profile()->setIsGameRetied(true);
    EndRun(game, 4);
    // The button is still created and tagged and is merely invisible, so code that looks it up
    // does not meet a null pointer.
    ASSERT_NE(game.scene()->getSceneButton(), nullptr);
    EXPECT_FALSE(game.scene()->getSceneButton()->isVisible());
    EXPECT_EQ(game.scene()->getChildByTag(Bramblewick::Tag::kEndPageSceneButton), game.scene()->getSceneButton());
}

TEST(EndPage, DisabledAdsStillBringThePopUpOnEveryThirdEndPage)
{
    GameHarness::Options options = Ready();
    // A best score of 21 meets the condition for ads, so three pages are enough to reach the first
    // one. The flag is then the one thing that could hold it back.
    options.prepareProfile = [](MainCharacter* profile) {
        profile->setIsDisableAds(true);
        profile->setBestScore(21);
    };
    GameHarness game(options);
    auto* ads = game.ads();
    ASSERT_NE(ads, nullptr);
    const std::vector<int> pagesWithAd = PagesWithAd(game, *ads, 3);
    EXPECT_EQ(pagesWithAd, std::vector<int>{3}) << "the flag hides a button; it asks no ad to stay away";
}

// Checks the opening half for the love book; the way back is covered by PagesOverTheEndPage.
TEST(EndPage, LoveBookButtonOpensTheBookAndHidesTheButtons)
{
    GameHarness game(Ready());
    OpenEndPage(game);
    SceneMainMenu* scene = game.scene();
    game.tapNode(scene->getLoveBookButton());
    EXPECT_EQ(game.countChildren<Bramblewick::LoveBookLayer>(), 1);
    EXPECT_FALSE(scene->getPlayButton()->isVisible());
    EXPECT_FALSE(scene->getClothesButton()->isVisible());
    EXPECT_FALSE(scene->getSceneButton()->isVisible());
}

TEST(SceneButtons, PausePressedTwiceOpensOnePauseLayer)
{
    GameHarness game(Ready());
    game.startRun();
    SceneMainMenu* scene = game.scene();
    game.tapNode(scene->getPauseButton());
    game.tapNode(scene->getPauseButton()); // the layer swallows it, and the scene is paused anyway
    // Calls the handler directly, because a tap does not get past the pause layer. This way the
    // scene's own check for being paused is put to the test.
    scene->touchPauseButtonCB(scene->getPauseButton(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(game.countChildren<Bramblewick::PauseLayer>(), 1);
    EXPECT_TRUE(scene->getIsPaused());
}

// Tries the two moments at which the button exists but is hidden, on the title and after a run's
// end. A touch that got through would pause the scene and open a layer.
TEST(SceneButtons, TheHiddenPauseButtonTakesNoTouch)
{
    GameHarness game(Ready());
    game.waitForPlayButton();
    game.tapNode(game.scene()->getPauseButton()); // during the title
    EXPECT_FALSE(game.scene()->getIsPaused());
    game.startRun();
    Post(Bramblewick::Notification::SkEnd);
    game.tapNode(game.scene()->getPauseButton()); // after the run
    EXPECT_FALSE(game.scene()->getIsPaused());
    EXPECT_EQ(game.countChildren<Bramblewick::PauseLayer>(), 0);
}

TEST(SceneButtons, BackPressedTwiceOpensOneExitPrompt)
{
    GameHarness game(Ready());
    game.startRun();
    game.step(0.5f);
    SceneMainMenu* scene = game.scene();
    // Read before the key is pressed. The comparison further down is exact, because a paused timer
    // must not have moved at all during the second that is stepped.
    const float phase = scene->getPhaseTimer();
    for (int press = 0; press < 2; ++press) {
        game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
        game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    }
    EXPECT_EQ(game.countChildren<Bramblewick::ExitGameLayer>(), 1);
    EXPECT_TRUE(scene->getIsExiting());
    EXPECT_TRUE(scene->getIsPaused());
    game.step(1.0f);
    EXPECT_EQ(scene->getPhaseTimer(), phase);

    // Staying in the game: the prompt posts the continue notification.
    game.findChild<Bramblewick::ExitGameLayer>()->removeFromParent();
    // One notification clears both flags. If the exit flag stayed set, a later press of the key
    // could not open the prompt again.
    Post(Bramblewick::Notification::GameContinueFromPauseLayer);
    EXPECT_FALSE(scene->getIsExiting());
    EXPECT_FALSE(scene->getIsPaused());
    // Sends the release alone, which shows that the prompt opens when the key is let go.
    game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    EXPECT_EQ(game.countChildren<Bramblewick::ExitGameLayer>(), 1) << "a later press asks again";
}

TEST(SceneButtons, OtherKeysAreIgnored)
{
    GameHarness game(Ready());
    // The release is the event that opens the prompt for the back key, so it is also the one to
    // try with another key.
    game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_A, false);
    EXPECT_FALSE(game.scene()->getIsExiting());
    EXPECT_EQ(game.countChildren<Bramblewick::ExitGameLayer>(), 0);
}

} // namespace
} // namespace SceneTest
