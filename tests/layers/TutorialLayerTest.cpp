/*
 * Runs a TutorialLayer through simulated time and checks what its named child nodes show, how the
 * card and close button animate, which captions each language picks and when the close
 * notification is posted. Open adds a fresh layer to the fixture's scene and keeps it in
 * m_tutorial; Element and IsShown search below that pointer, so a test opens the layer before it
 * looks anything up. Steps add up, so tests that list absolute times pass Step the difference from
 * the previous time.
 */
#include <string>
#include <vector>

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "LayerTestBed.h"
#include "Layers/PauseLayer.h"
#include "Layers/TutorialLayer.h"
#include "VisibleRect.h"
#include "engine/device/Device.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Button.h"

namespace layertest {
namespace {

using Bramblewick::TutorialLayer;
namespace Note = Bramblewick::Notification;

// The fixture holds no reference of its own to the layer. Being a child of the scene keeps it
// alive, so a test that reads it after it has closed must retain it first.
class TutorialLayerTest : public LayerTest {
protected:
    TutorialLayer* Open(bool fromPause = false)
    {
        m_tutorial = TutorialLayer::create();
        // The flag is set before addChild, so it is already in place when the layer enters the
        // scene.
        m_tutorial->setIsFromPauseLayer(fromPause);
        scene()->addChild(m_tutorial, 200);
        return m_tutorial;
    }

    engine::Node* Element(const char* name) const { return FindNamed(m_tutorial, name); }
    // Hidden means scaled to 0 here; the node's visibility flag is not consulted. The name must
    // exist below m_tutorial, as the result of the search is used directly.
    bool IsShown(const char* name) const { return Element(name)->getScale() > 0.0f; }

    TutorialLayer* m_tutorial = nullptr;
};

// One row of the timetable: seconds since opening, and the complete set of timed elements on show
// then. An element that is left out is expected to be hidden, not ignored.
struct Instant {
    float time;
    std::vector<const char*> shown;
};

TEST_F(TutorialLayerTest, ElementsShowAndHideOnTheirTenSecondCycle)
{
    using T = TutorialLayer;
    const char* timed[] = {T::kHeroineIdle,  T::kHeroineActive, T::kHand,         T::kPressCaption,
                           T::kFirstCaption, T::kLeftCaption,   T::kRightCaption, T::kBothSidesCaption,
                           T::kRightArrow,   T::kLeftArrow};
    // Samples lie midway between whole seconds. Rows past 10 s check that the cycle repeats: 36.5
    // is 6.5 s into the fourth round, 41.5 is 1.5 s into the fifth and 59.5 is 9.5 s into the
    // sixth.
    const Instant instants[] = {
        {0.5f, {T::kHeroineIdle, T::kHand, T::kFirstCaption}},
        {1.5f, {T::kHeroineActive, T::kPressCaption, T::kHand, T::kFirstCaption}},
        {2.5f, {T::kHeroineIdle, T::kHand, T::kFirstCaption}},
        {3.5f, {T::kHeroineActive, T::kPressCaption, T::kHand, T::kFirstCaption}},
        {4.5f, {T::kLeftCaption, T::kLeftArrow}},
        {5.5f, {T::kLeftCaption, T::kLeftArrow}},
        {6.5f, {T::kRightCaption, T::kRightArrow}},
        {7.5f, {T::kRightCaption, T::kRightArrow}},
        {8.5f, {T::kBothSidesCaption, T::kRightArrow, T::kLeftArrow}},
        {9.5f, {T::kBothSidesCaption, T::kRightArrow, T::kLeftArrow}},
        {10.5f, {T::kHeroineIdle, T::kHand, T::kFirstCaption}},
        {14.5f, {T::kLeftCaption, T::kLeftArrow}},
        {36.5f, {T::kRightCaption, T::kRightArrow}},
        {41.5f, {T::kHeroineActive, T::kPressCaption, T::kHand, T::kFirstCaption}},
        {59.5f, {T::kBothSidesCaption, T::kRightArrow, T::kLeftArrow}},
    };
    Open();
    float now = 0.0f;
    for (const Instant& instant : instants) {
        Step(instant.time - now);
        now = instant.time;
        for (const char* name : timed) {
            bool expected = false;
            for (const char* shown : instant.shown) {
                // Wrapping one side in std::string compares the text of the names rather than
                // their addresses.
                expected = expected || std::string(shown) == name;
            }
            EXPECT_EQ(IsShown(name), expected) << name << " at " << now << " s";
        }
    }
}

TEST_F(TutorialLayerTest, HandPressesTwiceInTheFirstFourSeconds)
{
    Open();
    const engine::Node* hand = nullptr;
    struct Sample {
        float time;
        float scale;
    };
    // The hand rests at 1.2 and is pressed at 1.0. Two samples within each press (1.3 and 1.9, 3.3
    // and 3.9) show that it stays down; at 4.5 it is hidden, and 10.5 finds it back at rest in the
    // second cycle.
    const Sample samples[] = {{0.5f, 1.2f}, {1.3f, 1.0f}, {1.9f, 1.0f}, {2.3f, 1.2f},
                              {3.3f, 1.0f}, {3.9f, 1.0f}, {4.5f, 0.0f}, {10.5f, 1.2f}};
    float now = 0.0f;
    for (const Sample& sample : samples) {
        Step(sample.time - now);
        now = sample.time;
        hand = Element(TutorialLayer::kHand);
        EXPECT_NEAR(hand->getScale(), sample.scale, 1e-4f) << "at " << now << " s";
    }
}

TEST_F(TutorialLayerTest, CardPopsInToNinetyPercentOfTheScreen)
{
    Open();
    engine::Node* container = m_tutorial->getCard()->getParent();
    // The scale at which the card spans 90% of the width. With a width of 720 and a card 600 wide,
    // s would be 1.08, and the container would go from 0.98 to 1.18 and back to 0.98.
    const float s = kWidth * 0.9f / m_tutorial->getCard()->getContentSize().width;
    Frame();
    EXPECT_NEAR(container->getScale(), s - 0.1f, 1e-4f);
    // Frame has already used one frame, so taking it off here puts the clock at exactly 0.35 s,
    // the peak of the pop.
    Step(0.05f + 0.3f - engine::kFrameTime);
    EXPECT_NEAR(container->getScale(), s + 0.1f, 1e-4f);
    Step(0.2f);
    EXPECT_NEAR(container->getScale(), s - 0.1f, 1e-4f);
    // A further second without change shows that the animation has ended and does not loop.
    Step(1.0f);
    EXPECT_NEAR(container->getScale(), s - 0.1f, 1e-4f);
    EXPECT_EQ(container->getPosition(), Bramblewick::VisibleRect::center());
}

TEST_F(TutorialLayerTest, FirstRunCloseButtonIsHiddenForTheFirstTenSeconds)
{
    int* closed = CountPosts(Note::TutorialClose);
    Open();
    engine::ui::Button* close = m_tutorial->getCloseButton();
    Step(5.0f);
    EXPECT_FALSE(close->isVisible());
    // Clears earlier sounds, so that the empty effect list below speaks for the tap on the hidden
    // button alone.
    ClearAudio();
    TapNode(close);
    EXPECT_EQ(m_tutorial->getParent(), scene());
    EXPECT_TRUE(Effects().empty());

    // Stops one frame short of 10 s; the two frames that follow end one frame past it, so the
    // button has to appear within that narrow window.
    Step(5.0f - engine::kFrameTime);
    EXPECT_FALSE(close->isVisible());
    Step(2 * engine::kFrameTime);
    EXPECT_TRUE(close->isVisible());
    // Pulses between 1.0 and 1.2 once a second.
    Step(0.5f - engine::kFrameTime);
    // The steps so far add up to exactly 10.5 s, half a second into the pulse and so at its
    // largest; another half second brings it back to 1.0.
    EXPECT_NEAR(close->getScale(), 1.2f, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(close->getScale(), 1.0f, 1e-3f);

    // Closing takes the layer off its parent and drops that reference. The extra one keeps the
    // pointer valid for the getParent check and is given back at the end.
    m_tutorial->retain();
    TapNode(close);
    EXPECT_EQ(m_tutorial->getParent(), nullptr);
    EXPECT_EQ(Effects(), std::vector<std::string>{"btn.mp3"});
    EXPECT_EQ(*closed, 1);
    m_tutorial->release();
}

TEST_F(TutorialLayerTest, FromThePauseLayerTheCloseButtonWorksAtOnceAndNothingIsPosted)
{
    int* closed = CountPosts(Note::TutorialClose);
    Open(true);
    Step(0.6f);
    engine::ui::Button* close = m_tutorial->getCloseButton();
    EXPECT_TRUE(close->isVisible());
    EXPECT_NEAR(close->getScale(), 1.0f, 1e-5f);
    // Together with the 0.6 s above, this ends one frame after the first 10 s cycle.
    Step(9.4f + engine::kFrameTime);
    EXPECT_GT(close->getScale(), 1.0f); // pulsing after the first cycle
    TapNode(close);
    // The scene is asked instead of the layer, because nothing retains the layer here once it has
    // closed.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(*closed, 0);
}

TEST_F(TutorialLayerTest, LeavingWithItsParentPostsOnlyForAFirstRunTutorial)
{
    // One counter serves both halves: it must still be 0 after the layer from the pause menu has
    // gone, so that the 1 at the end belongs to the first-run layer.
    int* closed = CountPosts(Note::TutorialClose);
    engine::Node* holder = engine::Node::create();
    scene()->addChild(holder);
    TutorialLayer* fromPause = TutorialLayer::create();
    fromPause->setIsFromPauseLayer(true);
    holder->addChild(fromPause);
    // Removing the holder takes the layer out of the scene without a tap on its close button.
    holder->removeFromParent();
    EXPECT_EQ(*closed, 0);

    holder = engine::Node::create();
    scene()->addChild(holder);
    holder->addChild(TutorialLayer::create());
    holder->removeFromParent();
    EXPECT_EQ(*closed, 1);
}

struct CaptionCase {
    const char* device;
    int profileLanguage;
    const char* title;
    const char* left;
    const char* right;
    const char* both;
};

TEST_F(TutorialLayerTest, CaptionsFollowTheLanguage)
{
    // In the first four rows device and profile name the same language; the last sets them apart,
    // so that a caption reading the wrong source shows up. Japanese uses a single picture for the
    // left, right and both-sides captions.
    const CaptionCase cases[] = {
        {"ja", 10, "Sprite_tutorial_title_Jp.png", "Sprite_tutorial_bothSideTip_Jp.png",
         "Sprite_tutorial_bothSideTip_Jp.png", "Sprite_tutorial_bothSideTip_Jp.png"},
        {"zh", 1, "Sprite_tutorial_title.png", "Sprite_tutorial_leftTip.png", "Sprite_tutorial_rightTip.png",
         "Sprite_tutorial_bothSideTip.png"},
        {"zh-TW", 2, "Sprite_tutorial_title_Tw.png", "Sprite_tutorial_leftSideTip_Tw.png",
         "Sprite_tutorial_rightSideTip_Tw.png", "Sprite_tutorial_bothSideTip_Tw.png"},
        {"fr", 3, "Sprite_tutorial_title_En.png", "Sprite_tutorial_leftSideTip_En.png",
         "Sprite_tutorial_rightSideTip_En.png", "Sprite_tutorial_bothSideTip_En.png"},
        // Side captions follow the device, the others the profile.
        {"ja", 0, "Sprite_tutorial_title_En.png", "Sprite_tutorial_bothSideTip_Jp.png",
         "Sprite_tutorial_bothSideTip_Jp.png", "Sprite_tutorial_bothSideTip_En.png"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.device);
        engine::Device::getInstance()->setLanguageText(c.device);
        profile()->setLanguageType(c.profileLanguage);
        // Each row opens a new layer after both languages are set, and removes it at the end so
        // that the next row starts with an empty scene.
        Open();
        EXPECT_TRUE(Shows(static_cast<engine::Sprite*>(Element("title")), c.title));
        EXPECT_TRUE(Shows(static_cast<engine::Sprite*>(Element(TutorialLayer::kLeftCaption)), c.left));
        EXPECT_TRUE(Shows(static_cast<engine::Sprite*>(Element(TutorialLayer::kRightCaption)), c.right));
        EXPECT_TRUE(Shows(static_cast<engine::Sprite*>(Element(TutorialLayer::kBothSidesCaption)), c.both));
        m_tutorial->removeFromParent();
    }
}

TEST_F(TutorialLayerTest, TouchesBesideTheCloseButtonReachNothingBeneath)
{
    InstallTouchProbe();
    Open();
    // At 11 s the close button is already on show, so the taps are tried with the layer in its
    // closable state and must still leave it open.
    Step(11.0f);
    Tap(Bramblewick::VisibleRect::center());
    Tap(engine::Vec2(10.0f, 10.0f));
    TapNode(Element(TutorialLayer::kHand));
    EXPECT_EQ(probe().total(), 0);
    EXPECT_EQ(m_tutorial->getParent(), scene());
}

} // namespace
} // namespace layertest
