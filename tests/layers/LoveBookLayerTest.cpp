/*
 * Drives the love book through its buttons, as a player would, and reads the result from the page
 * label, the shown picture and the recorded sounds. Each character's interest in the profile
 * decides which of three pages show their picture and which show the default one. The tests cover
 * paging in both directions, unlocking, the three tabs, layout and sound. The last ones check how
 * the book closes, gives the covered end page buttons back and keeps touches from what lies
 * beneath.
 */
#include <string>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "LayerTestBed.h"
#include "Layers/LoveBookLayer.h"
#include "Scene/EndPage.h"
#include "VisibleRect.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"

namespace layertest {
namespace {

using Bramblewick::LoveBookLayer;

class LoveBookLayerTest : public LayerTest {
protected:
    // The book is remembered for the helpers below, which must not be used before this call. The
    // profile has to be set up first where a test depends on the interest, and one frame is run so
    // that the buttons can be tapped.
    LoveBookLayer* Open()
    {
        m_book = LoveBookLayer::create();
        scene()->addChild(m_book, 200);
        Frame();
        return m_book;
    }

    // Buttons are found by their normal picture and looked up afresh on each press. If none
    // matches, the ASSERT ends only this helper and the test continues with a failure noted.
    void Press(const char* normalFile)
    {
        engine::ui::Button* button = FindButton(m_book, normalFile);
        ASSERT_NE(button, nullptr) << normalFile;
        TapNode(button);
    }
    void Next() { Press("Btn_LoveBook_Next.png"); }
    void Previous() { Press("Btn_LoveBook_Pre.png"); }

    // The number is read back from the visible label, so it checks what the player sees; getPage
    // gives the layer's own idea of it. A label that is not a number would make stoul throw.
    unsigned ShownPage() const { return static_cast<unsigned>(std::stoul(m_book->getPageLabel()->getString())); }
    bool ShowsPicture(const std::string& name) const { return ShowsFile(m_book->getPicture(), name); }

    LoveBookLayer* m_book = nullptr;
};

TEST_F(LoveBookLayerTest, PagesCycleBothWays)
{
    Open();
    EXPECT_EQ(ShownPage(), 1u);
    const unsigned forwards[] = {2, 3, 1, 2};
    for (unsigned page : forwards) {
        Next();
        EXPECT_EQ(ShownPage(), page);
        EXPECT_EQ(m_book->getPage(), page);
    }
    // The forward run ended on page 2, so going back gives 1, then wraps to 3.
    const unsigned backwards[] = {1, 3, 2, 1, 3};
    for (unsigned page : backwards) {
        Previous();
        EXPECT_EQ(ShownPage(), page);
    }
}

TEST_F(LoveBookLayerTest, PreviousOnAFreshBookShowsPageThree)
{
    Open();
    Previous();
    EXPECT_EQ(ShownPage(), 3u);
}

TEST_F(LoveBookLayerTest, PagesKeepCyclingPastTheCounterEnd)
{
    Open();
    // 9999 presses bring the counter to 0; the next one would wrap.
    profile()->setIsDisableEffectMusic(true);
    for (int i = 0; i < 9999; ++i) {
        Previous();
    }
    // 9999 is 3 * 3333, so that many steps back end on page 1 again. The two presses after it must
    // go on to 3 and 2 with no jump where the counter wraps.
    EXPECT_EQ(ShownPage(), 1u);
    Previous();
    EXPECT_EQ(ShownPage(), 3u);
    Previous();
    EXPECT_EQ(ShownPage(), 2u);
}

// One row: the interest points and, for each page, whether its own picture should show.
struct UnlockCase {
    unsigned status;
    bool page1, page2, page3;
};

TEST_F(LoveBookLayerTest, PagesUnlockAtTheStageEnds)
{
    // The rows sit on both sides of each limit: 199 and 200, 499 and 500, 999 and 1000. A page
    // unlocks on reaching the limit itself and stays unlocked above it.
    const UnlockCase cases[] = {
        {0, false, false, false},  {199, false, false, false}, {200, true, false, false},
        {499, true, false, false}, {500, true, true, false},   {600, true, true, false},
        {999, true, true, false},  {1000, true, true, true},   {5000, true, true, true},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        profile()->setLoveStatusCorvane(c.status);
        Open();
        const bool unlocked[] = {c.page1, c.page2, c.page3};
        for (unsigned page = 1; page <= 3; ++page) {
            const std::string picture = "LoveBook_Pic_CV_" + std::to_string(page) + ".png";
            // The two checks belong together: a page shows either its own picture or the default
            // one, not a third.
            EXPECT_EQ(ShowsPicture(picture), unlocked[page - 1]) << "page " << page;
            EXPECT_EQ(ShowsPicture("LoveBook_Pic_Default.png"), !unlocked[page - 1]) << "page " << page;
            Next();
        }
        // Takes the book away before the next case, which would otherwise stack a new one over it.
        m_book->removeFromParent();
    }
}

TEST_F(LoveBookLayerTest, TabsShowTheirOwnInterestFromPageOne)
{
    // Three different amounts, unlocking three, two and one pages, so a tab that reads the wrong
    // character's interest shows a wrong picture.
    profile()->setLoveStatusCorvane(1000);
    profile()->setLoveStatusHalvery(600);
    profile()->setLoveStatusRennick(200);
    Open();
    Next();
    Next();
    ASSERT_EQ(ShownPage(), 3u);
    EXPECT_TRUE(ShowsPicture("LoveBook_Pic_CV_3.png"));

    // Changing the tab starts at page one again, although page 3 was open.
    Press("Btn_LoveStatus_Halvery.png");
    EXPECT_EQ(m_book->getChosenCharacter(), 1);
    EXPECT_EQ(ShownPage(), 1u);
    EXPECT_TRUE(ShowsPicture("LoveBook_Pic_HV_1.png"));
    Next();
    EXPECT_TRUE(ShowsPicture("LoveBook_Pic_HV_2.png"));
    Next();
    EXPECT_TRUE(ShowsPicture("LoveBook_Pic_Default.png"));

    Press("Btn_LoveStatus_Rennick.png");
    EXPECT_EQ(ShownPage(), 1u);
    EXPECT_TRUE(ShowsPicture("LoveBook_Pic_RNK_1.png"));
    Next();
    EXPECT_TRUE(ShowsPicture("LoveBook_Pic_Default.png"));
}

TEST_F(LoveBookLayerTest, ChosenTabIsWhiteAndCarriesTheBookmark)
{
    Open();
    engine::ui::Button* tabs[] = {FindButton(m_book, "Btn_LoveStatus_Corvane.png"),
                                  FindButton(m_book, "Btn_LoveStatus_Halvery.png"),
                                  FindButton(m_book, "Btn_LoveStatus_Rennick.png")};
    const engine::Color3B white(255, 255, 255);
    const engine::Color3B grey(166, 166, 166);
    // The order includes a tap on Corvane's tab first, then moves to tabs that were not chosen, so
    // both the new tab and the one left behind are checked for colour.
    for (int chosen : {0, 2, 1, 0}) {
        SCOPED_TRACE("tab " + std::to_string(chosen));
        TapNode(tabs[chosen]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabs[i]->getColor(), i == chosen ? white : grey);
            // The colour set on the button must also reach the picture it draws; the button's own
            // value alone would not prove that.
            EXPECT_EQ(tabs[i]->getRendererNormal()->getDisplayedColor(), i == chosen ? white : grey);
        }
        // The bookmark hangs 0.47 of the tab's height below its middle: for a tab 100 high, 47
        // points lower.
        const engine::Vec2 mark =
            tabs[chosen]->getPosition() - engine::Vec2(0.0f, tabs[chosen]->getContentSize().height * 0.47f);
        EXPECT_EQ(m_book->getBookMark()->getPosition(), mark);
    }
}

TEST_F(LoveBookLayerTest, BookSpansNinetyPercentOfTheScreen)
{
    Open();
    // The scale sits on the node that holds the pages, so the background's width has to be
    // multiplied by the parent's scale. With a background 600 wide and a screen of 720, the scale
    // would be 648 / 600 = 1.08.
    engine::Node* book = m_book->getPicture()->getParent();
    engine::Sprite* background = nullptr;
    for (engine::Node* child : book->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && Shows(sprite, "LoveBook_Bg.png")) {
            background = sprite;
        }
    }
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(book->getScale() * background->getContentSize().width, kWidth * 0.9f);
    EXPECT_EQ(book->getPosition(), Bramblewick::VisibleRect::center());
}

TEST_F(LoveBookLayerTest, PageSoundAndClicksFollowTheEffectSetting)
{
    Open();
    // Drops whatever was recorded while opening, so that the list below holds only the three
    // presses.
    ClearAudio();
    Next();
    Previous();
    Press("Btn_LoveStatus_Rennick.png");
    // Turning a page has its own sound, while a tab makes the ordinary button click.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"LoveBookPass.mp3", "LoveBookPass.mp3", "btn.mp3"}));
    const auto plays = audio()->getCalls("playEffect");
    ASSERT_FALSE(plays.empty());
    EXPECT_FALSE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(plays[0].gain, 1.0f);

    profile()->setIsDisableEffectMusic(true);
    ClearAudio();
    Next();
    Press("Btn_LoveStatus_Corvane.png");
    EXPECT_TRUE(Effects().empty());
    // The buttons must still work when muted: Next moved on a page and the tab brought the book
    // back to page 1.
    EXPECT_EQ(ShownPage(), 1u);
}

TEST_F(LoveBookLayerTest, ReturnShowsTheHiddenSceneButtonsAndCloses)
{
    Bramblewick::EndPage endPage(scene());
    endPage.AddButtons({});
    engine::Node* hidden[] = {endPage.getPlayButton(), endPage.getClothesButton(), endPage.getSceneButton()};
    // A hidden node that the end page does not know. It must stay hidden, so closing the book may
    // not simply show everything in the scene.
    engine::Node* other = engine::Node::create();
    other->setVisible(false);
    scene()->addChild(other, 1, 103);

    Open();
    m_book->setEndPage(&endPage);
    // Covering hides the three buttons. The book needs to know the end page as well, since its
    // return button has to bring them back.
    endPage.Cover(m_book);
    for (engine::Node* node : hidden) {
        ASSERT_FALSE(node->isVisible());
    }
    // Return takes the book out of the scene, and the checks on its parent and running state need
    // it alive afterwards.
    m_book->retain();
    Press("BtnReturn.png");
    EXPECT_EQ(m_book->getParent(), nullptr);
    EXPECT_FALSE(m_book->isRunning());
    for (engine::Node* node : hidden) {
        EXPECT_TRUE(node->isVisible());
    }
    EXPECT_FALSE(other->isVisible());
    m_book->release();
}

TEST_F(LoveBookLayerTest, ReturnWithoutTheTaggedNodesJustCloses)
{
    Open();
    // No end page was set, so closing has to cope without one.
    Press("BtnReturn.png");
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(LoveBookLayerTest, TouchesBesideTheButtonsReachNothingBeneath)
{
    InstallTouchProbe();
    Open();
    const unsigned page = ShownPage();
    // Points on the screen that hit no button: near the bottom, a corner, the centre and the left
    // edge. The book must stop them, and neither turn a page nor close.
    const engine::Vec2 misses[] = {{kWidth * 0.5f, 20.0f},
                                   {kWidth - 10.0f, kHeight - 10.0f},
                                   Bramblewick::VisibleRect::center(),
                                   {5.0f, kHeight * 0.5f}};
    for (const engine::Vec2& point : misses) {
        Tap(point);
    }
    EXPECT_EQ(probe().total(), 0);
    EXPECT_EQ(ShownPage(), page);
    EXPECT_EQ(m_book->getParent(), scene());

    m_book->removeFromParent();
    Tap(Bramblewick::VisibleRect::center());
    // With the book gone, one tap reaches both listeners of the probe and counts twice. This shows
    // that the zero above came from the book and not from a dead probe.
    EXPECT_EQ(probe().total(), 2);
}

} // namespace
} // namespace layertest
