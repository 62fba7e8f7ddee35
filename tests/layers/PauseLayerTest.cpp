/*
 * Opens the pause layer over a frozen scene and checks its entrance, its two sound switches and
 * the count-down that leads back to the game. The fixture's openers store the layer in a shared
 * pointer that the count-down helper then taps through, so a test must open the layer first. Time
 * moves only by explicit steps, and results are read from recorded audio calls, counted
 * notifications and the layer's own widgets. Audio is cleared right before the action under test,
 * so that sounds from earlier steps do not enter the comparison.
 */
#include <string>
#include <vector>

#include "Common/GameEvents.h"
#include "Common/ZOrdersAndTags.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "LayerTestBed.h"
#include "Layers/PauseLayer.h"
#include "Layers/TutorialLayer.h"
#include "VisibleRect.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Button.h"

namespace layertest {
namespace {

using Bramblewick::PauseLayer;
using Bramblewick::VisibleRect;
namespace Note = Bramblewick::Notification;

class PauseLayerTest : public LayerTest {
protected:
    /// Freezes the scene the way the pause button does, then opens the layer.
    PauseLayer* Open()
    {
        // Freezing comes first, so that only actions already running are paused. In the reverse
        // order the pause could catch the layer's own entrance as well.
        m_frozen = engine::Director::getInstance()->getActionManager()->pauseAllRunningActions();
        m_pause = PauseLayer::create();
        scene()->addChild(m_pause, 200);
        return m_pause;
    }

    /// Opens the layer and lets the column buttons finish their entrance.
    PauseLayer* OpenSettled()
    {
        Open();
        // Half a second is enough: the music button, still growing at 0.3 s, has reached full
        // scale by then, as the first test below checks.
        Step(0.5f);
        return m_pause;
    }

    void StartCountDown() { TapNode(m_pause->getPlayButton()); }

    std::string CountDownText() const { return m_pause->getCountDownLabel()->getString(); }

    // The layer opened last. This raw pointer does not keep it alive: once the scene lets go of
    // the layer, as at the end of the count-down, it may be used only if the test retained the
    // layer beforehand.
    PauseLayer* m_pause = nullptr;
    engine::Vector<engine::Node*> m_frozen;
};

TEST_F(PauseLayerTest, ButtonsGrowIntoAColumnWhileTheSceneStaysFrozen)
{
    engine::Node* actor = engine::Node::create();
    scene()->addChild(actor);
    // Ten units a second with nine seconds still to go when the layer opens, so a freeze that
    // failed would show as about five units of movement over the next half second.
    actor->runAction(engine::MoveBy::create(10.0f, engine::Vec2(100.0f, 0.0f)));
    Step(1.0f);
    const float frozenX = actor->getPositionX();

    Open();
    EXPECT_FLOAT_EQ(m_pause->getMusicButton()->getScale(), 0.0f);
    Step(0.3f);
    // The entrance is staggered: at 0.3 s the effect button is done while the music button is
    // still growing.
    EXPECT_NEAR(m_pause->getEffectButton()->getScale(), 1.0f, 1e-5f);
    EXPECT_LT(m_pause->getMusicButton()->getScale(), 1.0f);
    Step(0.2f);
    const engine::Vec2 center = VisibleRect::center();
    EXPECT_NEAR(m_pause->getMusicButton()->getScale(), 1.0f, 1e-5f);
    // The column is spaced by halves. In a visible area reaching from 0 to 1000, music would stand
    // at 750, effects at 500 and play at 250.
    EXPECT_NEAR(m_pause->getMusicButton()->getPositionY(), (center.y + VisibleRect::top().y) * 0.5f, 0.01f);
    EXPECT_NEAR(m_pause->getPlayButton()->getPositionY(), (center.y + VisibleRect::bottom().y) * 0.5f, 0.01f);
    EXPECT_EQ(m_pause->getEffectButton()->getPosition(), center);
    EXPECT_FLOAT_EQ(actor->getPositionX(), frozenX);
}

// The exact effects, in order, expected at the press and at each of the three ticks. With effects
// off every list is empty, yet the count-down must keep the same pace.
struct CountDownCase {
    bool effectsOn;
    std::vector<std::string> atPress, after1, after2, after3;
};

TEST_F(PauseLayerTest, CountDownTicksOnceASecondWithItsSounds)
{
    const CountDownCase cases[] = {
        {true, {"btn.mp3", "3.mp3"}, {"2.mp3"}, {"1.mp3"}, {"0.mp3"}},
        {false, {}, {}, {}, {}},
    };
    for (const CountDownCase& c : cases) {
        SCOPED_TRACE(c.effectsOn ? "effects on" : "effects off");
        profile()->setIsDisableEffectMusic(!c.effectsOn);
        int* continued = CountPosts(Note::GameContinueFromPauseLayer);
        OpenSettled();
        // The last tick takes the layer out of the scene, and its parent is still read after that.
        // The release at the end of the round balances this.
        m_pause->retain();
        ClearAudio();

        StartCountDown();
        EXPECT_EQ(Effects(), c.atPress);
        EXPECT_TRUE(m_pause->getCountDownLabel()->isVisible());
        EXPECT_FALSE(m_pause->getPlayButton()->isVisible());
        EXPECT_FALSE(m_pause->getMusicButton()->isVisible());
        EXPECT_FALSE(m_pause->getEffectButton()->isVisible());
        EXPECT_EQ(CountDownText(), "3");

        const std::vector<std::string>* expected[] = {&c.after1, &c.after2, &c.after3};
        const char* texts[] = {"2", "1"};
        for (int tick = 0; tick < 3; ++tick) {
            ClearAudio();
            // Each tick is closed in on from both sides: two frames short of the second nothing
            // may have changed, and two frames later the change must be there. Both steps add up
            // to exactly 1 s, so the rounds do not drift. The label reads 3 before the first tick,
            // 2 before the second and 1 before the third.
            Step(1.0f - 2 * engine::kFrameTime);
            EXPECT_TRUE(Effects().empty()) << "tick " << tick << " came early";
            EXPECT_EQ(CountDownText(), tick == 0 ? "3" : texts[tick - 1]) << "tick " << tick << " came early";
            EXPECT_EQ(*continued, 0);
            Step(2 * engine::kFrameTime);
            EXPECT_EQ(Effects(), *expected[tick]) << "tick " << tick;
            // The third tick has no text of its own to check: it plays the last sound, posts the
            // continue event and removes the layer.
            if (tick < 2) {
                EXPECT_EQ(CountDownText(), texts[tick]);
            }
        }
        EXPECT_EQ(*continued, 1);
        EXPECT_EQ(m_pause->getParent(), nullptr);
        // Two more seconds show that the count-down has really ended and does not post again.
        Step(2.0f);
        EXPECT_EQ(*continued, 1);
        m_pause->release();
        // Both rounds share one fixture, so this round's counter is unregistered before the next
        // round adds its own.
        engine::NotificationCenter::getInstance()->removeAllObservers(continued);
    }
}

TEST_F(PauseLayerTest, ResumeCannotBePressedTwice)
{
    int* continued = CountPosts(Note::GameContinueFromPauseLayer);
    OpenSettled();
    // Taken before the press, because the button is hidden once the count-down starts and the
    // second tap must land where it stood.
    const engine::Vec2 play = ScreenCentre(m_pause->getPlayButton());
    StartCountDown();
    Step(0.5f);
    ClearAudio();
    Tap(play);
    EXPECT_TRUE(Effects().empty());
    // Together with the 0.5 s above this makes 3.1 s, just past the end of the count. Had the
    // second tap restarted it, the count would end only at about 3.5 s and no post would have
    // arrived yet.
    Step(2.6f);
    EXPECT_EQ(*continued, 1);
}

struct MusicCase {
    unsigned sceneIndex;
    const char* music;
};

TEST_F(PauseLayerTest, MusicToggleStartsTheMusicOfTheCurrentBackground)
{
    const MusicCase cases[] = {{0, "bg.mp3"}, {1, "NightLoveSceneBg.mp3"}, {2, "NightLoveSceneBg.mp3"}};
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.music);
        profile()->setSceneIndex(c.sceneIndex);
        // Starts from music off, so that the first tap is the one that switches it on.
        profile()->setIsDisableBgMusic(true);
        OpenSettled();
        EXPECT_EQ(m_pause->getMusicButton()->getNormalFile(), "Btn_BgMusic_Off.png");
        ClearAudio();

        TapNode(m_pause->getMusicButton());
        EXPECT_FALSE(profile()->getIsDisableBgMusic());
        EXPECT_EQ(m_pause->getMusicButton()->getNormalFile(), "Btn_BgMusic_On.png");
        const auto plays = audio()->getCalls("playBackgroundMusic");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].file, c.music);
        EXPECT_TRUE(plays[0].loop);
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

        TapNode(m_pause->getMusicButton());
        EXPECT_TRUE(profile()->getIsDisableBgMusic());
        EXPECT_EQ(m_pause->getMusicButton()->getNormalFile(), "Btn_BgMusic_Off.png");
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        // Still the single call from switching on: switching off must not start the music again.
        EXPECT_EQ(audio()->getCalls("playBackgroundMusic").size(), 1u);
        // Keeps the layers of successive rounds from piling up in the scene.
        m_pause->removeFromParent();
    }
}

TEST_F(PauseLayerTest, EffectToggleClicksWhenSwitchingOffButNotOn)
{
    OpenSettled();
    EXPECT_EQ(m_pause->getEffectButton()->getNormalFile(), "Btn_EffectMusic_On.png");
    ClearAudio();
    TapNode(m_pause->getEffectButton());
    EXPECT_TRUE(profile()->getIsDisableEffectMusic());
    EXPECT_EQ(m_pause->getEffectButton()->getNormalFile(), "Btn_EffectMusic_Off.png");
    // Whether the click sounds follows the setting before the tap: effects were on here, so it is
    // recorded, while the tap below starts from off and stays silent.
    EXPECT_EQ(Effects(), std::vector<std::string>{"btn.mp3"});

    ClearAudio();
    TapNode(m_pause->getEffectButton());
    EXPECT_FALSE(profile()->getIsDisableEffectMusic());
    EXPECT_EQ(m_pause->getEffectButton()->getNormalFile(), "Btn_EffectMusic_On.png");
    EXPECT_TRUE(Effects().empty());
}

TEST_F(PauseLayerTest, OpenedWithEffectsOffShowsTheOffPicture)
{
    profile()->setIsDisableEffectMusic(true);
    // No settling is needed, since the pictures must be right from the moment of opening.
    Open();
    EXPECT_EQ(m_pause->getEffectButton()->getNormalFile(), "Btn_EffectMusic_Off.png");
    EXPECT_EQ(m_pause->getMusicButton()->getNormalFile(), "Btn_BgMusic_On.png");
}

TEST_F(PauseLayerTest, TutorialOpenedDuringTheCountDownGoesWithTheLayer)
{
    int* closed = CountPosts(Note::TutorialClose);
    int* continued = CountPosts(Note::GameContinueFromPauseLayer);
    OpenSettled();
    StartCountDown();
    Step(0.5f);
    engine::ui::Button* tip = FindButton(m_pause, "Btn_tutorial.png");
    ASSERT_NE(tip, nullptr);
    TapNode(tip);

    Bramblewick::TutorialLayer* tutorial = nullptr;
    // The search covers the pause layer's own children, because being its child is what makes the
    // tutorial leave with it.
    for (engine::Node* child : m_pause->getChildren()) {
        if (auto* found = dynamic_cast<Bramblewick::TutorialLayer*>(child)) {
            tutorial = found;
        }
    }
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->getIsFromPauseLayer());
    EXPECT_EQ(tutorial->getLocalZOrder(), Bramblewick::ZOrder::kTutorialInPause);
    EXPECT_TRUE(tutorial->getCloseButton()->isVisible());

    // The tutorial swallows touches, but the count-down runs on.
    Step(2.6f);
    EXPECT_EQ(*continued, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // Going down with its parent is not a close by the player, so no close event may be posted.
    EXPECT_EQ(*closed, 0);
}

TEST_F(PauseLayerTest, TouchesBesideTheButtonsReachNothingBeneath)
{
    InstallTouchProbe();
    OpenSettled();
    Tap(engine::Vec2(40.0f, 40.0f));
    Tap(engine::Vec2(kWidth - 40.0f, kHeight * 0.5f));
    EXPECT_EQ(probe().total(), 0);
    // The same tap is repeated during the count-down, since hiding the buttons must not let
    // touches through.
    StartCountDown();
    Tap(engine::Vec2(40.0f, 40.0f));
    EXPECT_EQ(probe().total(), 0);
}

} // namespace
} // namespace layertest
