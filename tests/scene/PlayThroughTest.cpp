// The game played from launch to a second run, headless, with the frame time, the clock and the touches injected.
#include "SceneHarness.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Layers/TutorialLayer.h"
#include "Scene/GameEvents.h"
#include "VisibleRect.h"

#include "engine/LabelAtlas.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace SceneTest {
namespace {

using Bramblewick::DROP_ITEM_TYPE_FIREBALL;
using Bramblewick::PhysicsDropCube;

int Count(const std::vector<std::string>& effects, const std::string& name) {
    return static_cast<int>(std::count(effects.begin(), effects.end(), name));
}

/// A player that holds the half an item is coming down on, and lets go of a half a fire ball is heading for.
class HoldingPlayer {
public:
    explicit HoldingPlayer(GameHarness& game) : m_game(game) {}

    void play() {
        const float middle = Bramblewick::VisibleRect::center().x;
        const float reach = Bramblewick::VisibleRect::center().y; // only items in the lower half matter
        bool wantLeft = false, wantRight = false, dangerLeft = false, dangerRight = false;
        for (PhysicsDropCube* item : m_game.dropItems()) {
            if (item->IsDead()) {
                continue;
            }
            const engine::Vec2 p = item->getPosition();
            bool left = p.x <= middle;
            if (item->getIsFromSide()) {
                // A side fire ball jumps across onto the part opposite the edge it came from.
                auto [it, fresh] = m_sideOrigin.emplace(item, p.x <= middle);
                left = !it->second;
                (void)fresh;
            } else if (b2Body* body = item->GetBody()) {
                // Where it will be when it has fallen to the catching height.
                const b2Vec2 v = body->GetLinearVelocity();
                const float fall = std::max(0.0f, p.y - reach * 0.4f) / 32.0f;
                const float t = (v.y + std::sqrt(v.y * v.y + 30.0f * fall)) / 15.0f;
                left = p.x + v.x * t * 32.0f <= middle;
            }
            const bool near = p.y < reach * 1.3f;
            if (item->GetDetailTypeIndex() == DROP_ITEM_TYPE_FIREBALL) {
                (left ? dangerLeft : dangerRight) |= near || item->getIsFromSide();
            } else if (near) {
                (left ? wantLeft : wantRight) = true;
            }
        }
        bool holdLeft = wantLeft && !dangerLeft;
        bool holdRight = wantRight && !dangerRight;
        if (dangerLeft && !dangerRight) {
            holdRight = true; // brings the right part up, so the left one hides
        } else if (dangerRight && !dangerLeft) {
            holdLeft = true;
        }
        set(1, holdLeft, engine::Vec2(middle * 0.5f, reach * 0.5f));
        set(2, holdRight, engine::Vec2(middle * 1.5f, reach * 0.5f));
    }

    void release() {
        set(1, false, {});
        set(2, false, {});
    }

private:
    void set(int finger, bool down, const engine::Vec2& point) {
        bool& isDown = finger == 1 ? m_leftDown : m_rightDown;
        if (down && !isDown) {
            m_game.touchDown(finger, point);
            m_points[finger] = point;
        } else if (!down && isDown) {
            m_game.touchUp(finger, m_points[finger]);
        }
        isDown = down;
    }

    GameHarness& m_game;
    std::map<PhysicsDropCube*, bool> m_sideOrigin;
    std::map<int, engine::Vec2> m_points;
    bool m_leftDown = false;
    bool m_rightDown = false;
};

TEST(PlayThrough, FromLaunchToASecondRun) {
    GameHarness game;
    SceneMainMenu* scene = game.scene();
    engine::RecordingAudioBackend* audio = game.audio();

    // Title: music at once, the title after 0.5 s, three logo sounds, then the play button.
    EXPECT_EQ(audio->getBackgroundMusic(), "bg.mp3");
    EXPECT_TRUE(game.inState(&SceneMainMenu::Start_State));
    EXPECT_FALSE(scene->getPauseButton()->isVisible());
    EXPECT_FALSE(scene->getRightSunKite()->isVisible());
    game.step(0.4f);
    EXPECT_EQ(scene->getTitleNode(), nullptr);
    game.step(0.2f);
    ASSERT_NE(scene->getTitleNode(), nullptr);
    game.step(2.1f);
    EXPECT_EQ(Count(audio->getPlayedEffects(), "LOGO1.mp3"), 3);
    ASSERT_NE(scene->getPlayButton(), nullptr);
    EXPECT_EQ(Count(audio->getPlayedEffects(), "showStartBtn.mp3"), 1);
    game.step(0.5f);

    // A press that slides off the button does nothing.
    const engine::Vec2 button = scene->getPlayButton()->getPosition();
    game.touchDown(5, button);
    game.touchMove(5, engine::Vec2(10.0f, 10.0f));
    game.touchUp(5, engine::Vec2(10.0f, 10.0f));
    EXPECT_EQ(game.countChildren<Bramblewick::TutorialLayer>(), 0);

    // First play: the tutorial, and no run until it closes.
    game.tapNode(scene->getPlayButton());
    ASSERT_EQ(game.countChildren<Bramblewick::TutorialLayer>(), 1);
    EXPECT_EQ(scene->getTitleNode(), nullptr);
    EXPECT_TRUE(game.inState(&SceneMainMenu::Start_State));
    auto* tutorial = game.findChild<Bramblewick::TutorialLayer>();
    ASSERT_TRUE(game.stepUntil([&] { return tutorial->getCloseButton() && tutorial->getCloseButton()->isVisible(); },
                               Bramblewick::TutorialLayer::kCycle + 1.0f));
    game.step(0.5f);
    game.tapNode(tutorial->getCloseButton());
    game.frame();
    ASSERT_TRUE(game.inState(&SceneMainMenu::Run_Easy_State));
    EXPECT_TRUE(scene->getPauseButton()->isVisible());
    EXPECT_EQ(game.profile()->getScore(), 0);

    // The run: hold the halves to catch, until a ring reaches the ground or a fire ball hits.
    int ringsLost = 0;
    int observer = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer, [&](engine::Ref*) { ++ringsLost; }, Bramblewick::Notification::RingHitGround);
    HoldingPlayer player(game);
    ThrowRecorder throws(scene);
    std::set<std::string> phases;
    int items = 0;
    for (int frame = 0; frame < 60 * 120 && !game.inState(&SceneMainMenu::End_State); ++frame) {
        player.play();
        game.frame();
        items += static_cast<int>(throws.collect().size());
        phases.insert(PhaseName(scene->GetFsm()->GetCurrentState()));
    }
    player.release();
    ASSERT_TRUE(game.inState(&SceneMainMenu::End_State)) << "the run ended";
    const bool exploded = scene->getLeftSunKite()->getIsExploding() || scene->getRightSunKite()->getIsExploding() ||
                          Count(audio->getPlayedEffects(), "EatFire.mp3") > 0;
    EXPECT_TRUE(ringsLost > 0 || exploded);
    EXPECT_GT(items, 0);
    EXPECT_GT(game.profile()->getScore(), 0) << "some rings were caught";
    EXPECT_EQ(game.profile()->getBestScore(), game.profile()->getScore());
    EXPECT_FALSE(scene->getPauseButton()->isVisible());
    const int score = game.profile()->getScore();
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);

    // The end page: the labels, then the continue offer, refused.
    game.step(2.1f);
    ASSERT_NE(scene->getScoreLabel(), nullptr);
    EXPECT_EQ(scene->getScoreLabel()->getString(), std::to_string(score));
    EXPECT_EQ(scene->getBestScoreLabel()->getString(), std::to_string(score));
    EXPECT_EQ(scene->getPlayButton(), nullptr);
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::WillNotContinueGame);
    ASSERT_NE(scene->getPlayButton(), nullptr);
    EXPECT_EQ(game.profile()->getEndPageShowTime(), 1u);
    EXPECT_FALSE(game.profile()->getIsNeedTutorial()) << "a scoring run ends the tutorial";

    // Second run: the play button opens the daily wheel first, the run starts when it closes.
    game.step(1.0f);
    game.tapNode(scene->getPlayButton());
    engine::NotificationCenter::getInstance()->postNotification(Bramblewick::Notification::LuckCircleFinish);
    ASSERT_TRUE(game.inState(&SceneMainMenu::Run_Easy_State));
    EXPECT_EQ(game.profile()->getScore(), 0);
    EXPECT_EQ(scene->getScoreLabel(), nullptr);
    EXPECT_EQ(scene->getPlayButton(), nullptr);
    EXPECT_TRUE(scene->getPauseButton()->isVisible());
    EXPECT_TRUE(scene->getLeftSunKite()->isVisible());
    game.step(3.0f);
    EXPECT_GT(throws.collect().size(), 0u) << "the companion throws again";
}

} // namespace
} // namespace SceneTest
