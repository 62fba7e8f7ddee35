// The end page on a bare host: the nodes it adds, keeps, hides, shows and takes away.
#include "support/ResourceRoots.h"
#include "support/SceneTestBed.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "Layers/AdsEndLayer.h"
#include "Scene/EndPage.h"

#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bramblewick::EndPage;

// Puts an EndPage on an empty node in a running scene. Because the host starts without children,
// its child count tells exactly what the page added or left behind.
class EndPageNodes : public testsupport::SceneTestBed {
protected:
    EndPageNodes() : SceneTestBed(testsupport::GameResourceRoots(), "endpage") {}

    void PrepareGame() override
    {
        // Loads sk_res1 to sk_res4, so that sprite frames can be found by name when the page
        // builds its nodes.
        for (int i = 1; i <= 4; ++i) {
            const std::string sheet = "sk_res" + std::to_string(i);
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
        }
    }

    void SetUp() override
    {
        // The base class goes first, since the host is added to the scene it provides.
        SceneTestBed::SetUp();
        m_host = engine::Node::create();
        scene()->addChild(m_host);
        m_page = std::make_unique<EndPage>(m_host);
    }

    void TearDown() override
    {
        // The page goes before the base class takes down the scene, in the reverse order of SetUp.
        m_page.reset();
        SceneTestBed::TearDown();
    }

    /// The row that hides under a page opened from the end page.
    std::vector<engine::Node*> Buttons() const
    {
        // Only three of the nodes from AddButtons: the love book button, its effect and the reward
        // offer are not part of this row.
        return {m_page->getPlayButton(), m_page->getClothesButton(), m_page->getSceneButton()};
    }
    // Asks the page's getters anew on each call, so after a removal the list holds the nulls they
    // return and no stale pointers. ButtonNodes() works the same way.
    std::vector<engine::Node*> LabelNodes() const
    {
        return {m_page->getScoreLabel(), m_page->getBestScoreLabel(), m_page->getBestScoreTitle(),
                m_page->getFlowerIcon()};
    }
    std::vector<engine::Node*> ButtonNodes() const
    {
        return {m_page->getAdsEndLayer(), m_page->getPlayButton(),     m_page->getClothesButton(),
                m_page->getSceneButton(), m_page->getLoveBookButton(), m_page->getLoveBookEffect()};
    }

    // Not owned here: the scene holds the host as its child, while the page belongs to the
    // fixture.
    engine::Node* m_host = nullptr;
    std::unique_ptr<EndPage> m_page;
};

TEST_F(EndPageNodes, TheLabelsComeOverADimmerOnTheHostAndGoAgain)
{
    profile()->setScore(7);
    profile()->setBestScore(12);
    profile()->setFlowerNum(34);
    m_page->AddLabels();
    engine::Node* dimmer = m_host->getChildByName("BackLayerColor");
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getLocalZOrder(), 99);
    ASSERT_NE(m_page->getScoreLabel(), nullptr);
    EXPECT_EQ(m_page->getScoreLabel()->getParent(), m_host);
    EXPECT_EQ(m_page->getScoreLabel()->getString(), "7");
    EXPECT_EQ(m_page->getBestScoreLabel()->getString(), "12");
    for (engine::Node* label : LabelNodes()) {
        EXPECT_EQ(label->getParent(), m_host);
        // One above the dimmer's 99, so the labels are drawn over it and not darkened.
        EXPECT_EQ(label->getLocalZOrder(), 100);
    }
    // The four label nodes and the dimmer, which has no getter and is found by its name.
    EXPECT_EQ(m_host->getChildrenCount(), 5u);

    m_page->RemoveLabels();
    EXPECT_EQ(m_host->getChildrenCount(), 0u);
    for (engine::Node* label : LabelNodes()) {
        // The getters must forget the nodes too, since a pointer kept after the removal would
        // dangle.
        EXPECT_EQ(label, nullptr);
    }
    m_page->RemoveLabels(); // nothing left to take away
    EXPECT_EQ(m_host->getChildrenCount(), 0u);
}

TEST_F(EndPageNodes, TheFlowerCountFollowsTheProfileOnlyWhileShown)
{
    profile()->setFlowerNum(3);
    m_page->UpdateFlowerCount(); // no labels: nothing to do
    m_page->AddLabels();
    profile()->setFlowerNum(40);
    m_page->UpdateFlowerCount();
    // The number is a child of the flower icon with tag 1. The cast gives null if that child is
    // absent or of another type, which the assertion below catches.
    auto* count = dynamic_cast<engine::LabelAtlas*>(m_page->getFlowerIcon()->getChildByTag(1));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "40");
}

TEST_F(EndPageNodes, TheButtonsAndTheRewardOfferAreTheHostsChildrenWithTheirTagsUntilRemoved)
{
    // Empty handlers are enough, as this test looks only at the nodes and presses nothing.
    m_page->AddButtons({});
    EXPECT_EQ(m_host->getChildByTag(100), m_page->getPlayButton());
    EXPECT_EQ(m_host->getChildByTag(101), m_page->getClothesButton());
    EXPECT_EQ(m_host->getChildByTag(102), m_page->getSceneButton());
    ASSERT_NE(m_page->getAdsEndLayer(), nullptr);
    EXPECT_NE(dynamic_cast<Bramblewick::AdsEndLayer*>(m_page->getAdsEndLayer()), nullptr);
    EXPECT_EQ(m_page->getAdsEndLayer()->getLocalZOrder(), 100);
    ASSERT_NE(m_page->getLoveBookButton(), nullptr);
    EXPECT_EQ(m_page->getLoveBookButton()->getParent(), m_host);
    ASSERT_NE(m_page->getLoveBookEffect(), nullptr);
    EXPECT_EQ(m_page->getLoveBookEffect()->getLocalZOrder(), 101);
    // Three buttons in the row, the reward offer, the love book button and its effect, all direct
    // children of the host.
    EXPECT_EQ(m_host->getChildrenCount(), 6u);

    m_page->RemoveButtons();
    EXPECT_EQ(m_host->getChildrenCount(), 0u);
    for (engine::Node* node : ButtonNodes()) {
        EXPECT_EQ(node, nullptr);
    }
}

TEST_F(EndPageNodes, EachButtonCallsItsOwnHandler)
{
    std::vector<std::string> pressed;
    // Builds a handler that adds its name to the list. The list is captured by reference and must
    // outlive the taps, while the name is captured by value. Only ENDED counts, so the start of
    // the same touch adds no second entry.
    auto recorder = [&pressed](const char* name) {
        return [&pressed, name](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) {
                pressed.push_back(name);
            }
        };
    };
    m_page->AddLabels(); // the love book button sits on the best score's row
    // The handlers are given by position: play, clothes, love book, then day/night.
    m_page->AddButtons({recorder("play"), recorder("clothes"), recorder("loveBook"), recorder("dayNight")});
    Step(1.5f); // grown and spread out
    // The taps come in another order than the handlers were given, so a handler wired to the wrong
    // button changes the recorded list.
    TapNode(m_page->getSceneButton());
    TapNode(m_page->getLoveBookButton());
    TapNode(m_page->getClothesButton());
    TapNode(m_page->getPlayButton());
    EXPECT_EQ(pressed, (std::vector<std::string>{"dayNight", "loveBook", "clothes", "play"}));
}

TEST_F(EndPageNodes, APageOnTopHidesTheRowOfButtonsUntilItUncoversThem)
{
    // With ads disabled the day/night button starts out hidden, unlike the two others in its row.
    // That makes it visible below that Uncover() shows the whole row instead of restoring the
    // earlier state.
    profile()->setIsDisableAds(true);
    m_page->AddButtons({});
    EXPECT_FALSE(m_page->getSceneButton()->isVisible()) << "a save file said so";
    engine::Layer* shop = engine::Layer::create();
    m_host->addChild(shop, 200);

    m_page->Cover(shop);
    EXPECT_EQ(m_page->getCover(), shop);
    for (engine::Node* button : Buttons()) {
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_TRUE(m_page->getLoveBookButton()->isVisible()) << "the love book button stays, under the page";

    m_page->Uncover();
    EXPECT_EQ(m_page->getCover(), nullptr);
    for (engine::Node* button : Buttons()) {
        EXPECT_TRUE(button->isVisible()) << "the day/night button too, as the pages have always shown it";
    }
}

TEST_F(EndPageNodes, LayersThatLeaveOnTheirOwnAreForgotten)
{
    m_page->AddButtons({});
    engine::Layer* book = engine::Layer::create();
    m_host->addChild(book, 200);
    m_page->Cover(book);
    // The layer removes itself without a call to Uncover(), and the page must still drop its
    // pointer.
    book->removeFromParent();
    EXPECT_EQ(m_page->getCover(), nullptr);
    m_page->getAdsEndLayer()->removeFromParent();
    EXPECT_EQ(m_page->getAdsEndLayer(), nullptr);
    // Must cope with the reward offer being gone already and still take away the five other nodes.
    m_page->RemoveButtons();
    EXPECT_EQ(m_host->getChildrenCount(), 0u);
}

TEST_F(EndPageNodes, ItsLayersMayLeaveAfterItIsGone)
{
    engine::Layer* shop = engine::Layer::create();
    {
        // A second page on the same host, in a block of its own, so that it is destroyed while the
        // reward offer and the shop are still the host's children.
        EndPage page(m_host);
        page.AddButtons({});
        m_host->addChild(shop, 200);
        page.Cover(shop);
    }
    m_host->removeFromParent(); // the reward offer and the shop leave with the host, calling nothing back
    EXPECT_FALSE(shop->isRunning());
}

TEST_F(EndPageNodes, TheKeptTitlePlayButtonGoesWithTheButtons)
{
    engine::ui::Button* titlePlay =
        engine::ui::Button::create("UI_PlayBtn.png", "", "", engine::ui::Widget::TextureResType::PLIST);
    m_host->addChild(titlePlay, 100);
    // Hands the page a button it did not create. The caller has already added it to the host, and
    // from here on getPlayButton() returns it.
    m_page->KeepPlayButton(titlePlay);
    EXPECT_EQ(m_page->getPlayButton(), titlePlay);
    // Covering hides the row even when no layer is given. The clothes and day/night buttons were
    // not added in this test, so Cover() and Uncover() must also work with part of the row
    // missing.
    m_page->Cover(nullptr);
    EXPECT_FALSE(titlePlay->isVisible());
    m_page->Uncover();
    // Takes the handed-over button off the host as well, although AddButtons() was not called.
    m_page->RemoveButtons();
    EXPECT_EQ(m_page->getPlayButton(), nullptr);
    EXPECT_EQ(m_host->getChildrenCount(), 0u);
}

} // namespace
