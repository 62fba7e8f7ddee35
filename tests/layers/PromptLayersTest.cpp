/*
 * Drives the rating request and the exit prompt by tapping their buttons, then checks what each
 * answer leaves behind: profile flags, opened pages, quit requests, notifications and sounds. A
 * shared helper creates either prompt, adds it to the scene and waits out its entrance; buttons
 * are then looked up by the name of their picture, which depends on the language. Handlers set on
 * the device take the place of the store and of the real quit, so a test can choose the outcome or
 * look at the state at that very moment.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "LayerTestBed.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/RatingLayer.h"
#include "VisibleRect.h"
#include "engine/device/Device.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

namespace layertest {
namespace {

using Bramblewick::ExitGameLayer;
using Bramblewick::RatingLayer;
namespace Note = Bramblewick::Notification;

class PromptTest : public LayerTest {
protected:
    // T needs a static create() and must be a node. The scene holds the prompt, so a test that
    // reads it after an answer has closed it must retain it first.
    template <class T>
    T* Open(int z)
    {
        T* prompt = T::create();
        scene()->addChild(prompt, z);
        // The card has popped in after 0.55 s.
        Step(0.6f);
        return prompt;
    }

    // The base has neither language suffix nor extension. Under language type 10, for example, the
    // rating button's picture is Btn_rate_normal_Jp.png.
    std::string Suffixed(const std::string& base) const { return Bramblewick::MainCharacter::LocalizedPicture(base); }
};

TEST_F(PromptTest, RefusingToRateRecordsNothingSoThePromptComesAgain)
{
    // The second round runs on the same profile, so it also shows that the first refusal left
    // nothing behind.
    for (int round = 0; round < 2; ++round) {
        RatingLayer* rating = Open<RatingLayer>(500);
        // The tap removes the prompt from the scene, and its parent is read afterwards.
        rating->retain();
        ClearAudio();
        TapNode(FindButton(rating, Suffixed("Btn_willnotrate_normal")));
        EXPECT_EQ(rating->getParent(), nullptr);
        EXPECT_FALSE(profile()->getIsAppRated());
        EXPECT_TRUE(engine::Device::getInstance()->getOpenedURLs().empty());
        EXPECT_EQ(Effects(), std::vector<std::string>{"btn.mp3"});
        rating->release();
    }
}

TEST_F(PromptTest, RatingSetsTheFlagAndOpensTheStorePage)
{
    RatingLayer* rating = Open<RatingLayer>(500);
    engine::ui::Button* rate = FindButton(rating, Suffixed("Btn_rate_normal"));
    ASSERT_NE(rate, nullptr);
    TapNode(rate);
    EXPECT_TRUE(profile()->getIsAppRated());
    // Comparing the whole list also proves that the page was opened just once.
    EXPECT_EQ(engine::Device::getInstance()->getOpenedURLs(), std::vector<std::string>{RatingLayer::StoreUrl()});
    // rfind from position 0 can match only at the very start, so this is a test for the prefix.
    EXPECT_EQ(std::string(RatingLayer::StoreUrl()).rfind("https://", 0), 0u);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(PromptTest, RatedFlagStandsWhenNoStoreOpensThePage)
{
    // Returning false plays a device on which nothing can open the page; the flag must be set
    // regardless of that result.
    engine::Device::getInstance()->setOpenURLHandler([](const std::string&) { return false; });
    RatingLayer* rating = Open<RatingLayer>(500);
    TapNode(FindButton(rating, Suffixed("Btn_rate_normal")));
    EXPECT_TRUE(profile()->getIsAppRated());
}

TEST_F(PromptTest, RatingCardUsesTheLanguageAndSitsCentredWithItsRewardLine)
{
    // Set before the card is built. The names below are written out in full, so the test does not
    // lean on the helper that localizes them.
    profile()->setLanguageType(10);
    RatingLayer* rating = Open<RatingLayer>(500);
    engine::Node* card = rating->getCardContainer();
    EXPECT_NE(FindButton(rating, "Btn_willnotrate_normal_Jp.png"), nullptr);
    engine::ui::Button* rate = FindButton(rating, "Btn_rate_normal_Jp.png");
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(Shows(rate->getRendererClicked(), "Btn_rate_press_Jp.png"));
    const engine::Node* reward = card->getChildByName(RatingLayer::kRewardPicture);
    ASSERT_NE(reward, nullptr);
    EXPECT_FLOAT_EQ(card->getPositionY(),
                    Bramblewick::VisibleRect::center().y + reward->getContentSize().height * 0.5f);
    engine::Sprite* background = nullptr;
    for (engine::Node* child : card->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && Shows(sprite, "Sprite_Rate_Bg.png")) {
            background = sprite;
        }
    }
    ASSERT_NE(background, nullptr);
    // The background is fitted to nine tenths of the width, then the scale is cut by 0.1. With a
    // width of 720 and a background 600 wide: 648 / 600 - 0.1 = 0.98.
    EXPECT_NEAR(card->getScale(), kWidth * 0.9f / background->getContentSize().width - 0.1f, 1e-4f);
}

TEST_F(PromptTest, ExitRefusalResumesTheGame)
{
    int* continued = CountPosts(Note::GameContinueFromPauseLayer);
    ExitGameLayer* exit = Open<ExitGameLayer>(1000);
    // The same rule with seven tenths of the width and a fixed 468: for a width of 720, 504 / 468
    // - 0.1 is about 0.977.
    EXPECT_NEAR(exit->getCardContainer()->getScale(), kWidth * 0.7f / 468.0f - 0.1f, 1e-4f);
    TapNode(FindButton(exit, Suffixed("Btn_no")));
    EXPECT_EQ(*continued, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 0);
}

TEST_F(PromptTest, ExitAcceptanceSavesTheProfileBeforeQuitting)
{
    Bramblewick::SaveGameLogic::CreateSingleton()->InitData();
    profile()->setBestScore(4321);
    std::string savedAtQuit;
    // Reads the save file at the moment of the quit request. This is what proves the order: a save
    // made after the request would leave the new best score out of the text.
    engine::Device::getInstance()->setQuitHandler([&savedAtQuit] {
        std::ifstream file(Bramblewick::SaveGameLogic::FilePath());
        std::stringstream text;
        text << file.rdbuf();
        savedAtQuit = text.str();
    });
    ExitGameLayer* exit = Open<ExitGameLayer>(1000);
    ClearAudio();
    TapNode(FindButton(exit, Suffixed("Btn_yes")));
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 1);
    EXPECT_NE(savedAtQuit.find("4321"), std::string::npos) << savedAtQuit;
    EXPECT_EQ(Effects(), std::vector<std::string>{"btn.mp3"});
}

TEST_F(PromptTest, ExitAcceptanceWithoutTheSaveSingletonStillQuits)
{
    // The save singleton is not created here, unlike in the test above; the answer must still get
    // as far as the quit request.
    ExitGameLayer* exit = Open<ExitGameLayer>(1000);
    TapNode(FindButton(exit, Suffixed("Btn_yes")));
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 1);
}

TEST_F(PromptTest, TouchesBesideTheButtonsReachNothingBeneath)
{
    InstallTouchProbe();
    int* continued = CountPosts(Note::GameContinueFromPauseLayer);
    RatingLayer* rating = Open<RatingLayer>(500);
    Tap(engine::Vec2(10.0f, 10.0f));
    // This tap lands on the card itself, between its buttons, and must neither answer nor close
    // the prompt.
    Tap(Bramblewick::VisibleRect::center());
    Tap(engine::Vec2(kWidth - 10.0f, kHeight - 10.0f));
    EXPECT_EQ(rating->getParent(), scene());
    // Removed so that the exit prompt is tested alone and the probe's zero covers each prompt by
    // itself.
    rating->removeFromParent();

    ExitGameLayer* exit = Open<ExitGameLayer>(1000);
    Tap(engine::Vec2(10.0f, 10.0f));
    Tap(Bramblewick::VisibleRect::center() + engine::Vec2(0.0f, 300.0f));
    EXPECT_EQ(exit->getParent(), scene());
    EXPECT_EQ(probe().total(), 0);
    // No stray tap was taken for an answer: the exit prompt did not resume the game, and the
    // rating flag is still unset.
    EXPECT_EQ(*continued, 0);
    EXPECT_FALSE(profile()->getIsAppRated());
}

} // namespace
} // namespace layertest
