// The game played from launch to a second run, headless, with the frame time, the clock and the touches injected.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "Layers/AdsRetryLayer.h"
#include "Layers/BigLuckLayer.h"
#include "Layers/ClothesLayer.h"
#include "Layers/LoveBookLayer.h"
#include "Layers/TutorialLayer.h"
#include "VisibleRect.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace SceneTest {
namespace {

using Bramblewick::DROP_ITEM_TYPE_FIREBALL;
using Bramblewick::PhysicsDropCube;

int Count(const std::vector<std::string>& effects, const std::string& name)
{
    return static_cast<int>(std::count(effects.begin(), effects.end(), name));
}

/// A player that holds the half a ring, heart or book is about to fall on, and holds the other half while a fire
/// ball comes down on one, so that the part there hides and the ball passes.
class HoldingPlayer {
public:
    explicit HoldingPlayer(GameHarness& game) : m_game(game) {}

    void play()
    {
        const float middle = Bramblewick::VisibleRect::center().x;
        const float base = Bramblewick::VisibleRect::bottom().y;
        const float radius = m_game.scene()->getLeftSunKite()->GetCollisionRadius();
        const float catchHeight = base + radius;      // where the catch zone stands
        const float headBand = base + 0.85f * radius; // where a falling fire ball hits a showing part
        bool want[2] = {false, false};
        bool danger[2] = {false, false};
        for (PhysicsDropCube* item : m_game.dropItems()) {
            if (item->IsDead()) {
                continue;
            }
            const engine::Vec2 p = item->getPosition();
            if (item->getIsFromSide()) {
                // It jumps across onto the part opposite the edge it came from, then glides down past it.
                SideBall& ball = m_sideBalls.emplace(item, SideBall{p.x <= middle, p.y}).first->second;
                const bool falling = p.y < ball.lastY;
                ball.lastY = p.y;
                const int target = ball.fromLeft ? 1 : 0;
                if ((target == 1) == (p.x > middle) && falling && p.y < catchHeight + 150.0f) {
                    danger[target] = true;
                }
                continue;
            }
            b2Body* body = item->GetBody();
            if (!body || !item->getIsForceApplied() || p.y < base + 0.5f * radius) {
                continue; // not launched yet, or already past the heroine
            }
            const bool fire = item->GetDetailTypeIndex() == DROP_ITEM_TYPE_FIREBALL;
            const float targetY = fire ? headBand : catchHeight;
            const b2Vec2 v = body->GetLinearVelocity();
            const float vy = v.y * 32.0f;
            const float g = 15.0f * 32.0f;
            const float drop = std::max(0.0f, p.y - targetY);
            const float t = (vy + std::sqrt(vy * vy + 2.0f * g * drop)) / g;
            const int side = p.x + v.x * 32.0f * t <= middle ? 0 : 1;
            if (fire) {
                danger[side] = danger[side] || t < 0.4f;
            } else {
                want[side] = want[side] || t < 1.2f;
            }
        }
        bool hold[2] = {want[0] && !danger[0], want[1] && !danger[1]};
        for (int side = 0; side < 2; ++side) {
            if (danger[side] && !danger[1 - side]) {
                hold[side] = false;
                hold[1 - side] = true; // the other part comes up and this one hides
            }
        }
        set(0, hold[0], engine::Vec2(middle * 0.5f, base + 500.0f));
        set(1, hold[1], engine::Vec2(middle * 1.5f, base + 500.0f));
    }

    void release()
    {
        set(0, false, {});
        set(1, false, {});
    }

private:
    void set(int side, bool down, const engine::Vec2& point)
    {
        if (down && !m_down[side]) {
            m_game.touchDown(side + 1, point);
            m_points[side] = point;
        } else if (!down && m_down[side]) {
            m_game.touchUp(side + 1, m_points[side]);
        }
        m_down[side] = down;
    }

    GameHarness& m_game;
    struct SideBall {
        bool fromLeft;
        float lastY;
    };
    std::map<PhysicsDropCube*, SideBall> m_sideBalls;
    engine::Vec2 m_points[2];
    bool m_down[2] = {false, false};
};

TEST(PlayThrough, FromLaunchToASecondRun)
{
    GameHarness::Options options;
    // One ring short of the first love stage with Corvane (the companion's default costume feeds him).
    options.prepareProfile = [](Bramblewick::MainCharacter* profile) { profile->setLoveStatusCorvane(199); };
    GameHarness game(options);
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
    bool bookDue = false;
    int books = 0;
    const std::set<std::string> runPhases(Bramblewick::kRunPhaseNames.begin(), Bramblewick::kRunPhaseNames.end());
    for (int frame = 0; frame < 60 * 240 && !game.inState(&SceneMainMenu::End_State); ++frame) {
        if (phases != runPhases) {
            player.play();
        } else {
            player.release(); // every phase was played through: let the next ring fall
        }
        game.frame();
        const std::vector<int> kinds = throws.collect();
        items += static_cast<int>(kinds.size());
        if (bookDue && !kinds.empty()) {
            EXPECT_EQ(kinds.front(), Bramblewick::DROP_ITEM_TYPE_LOVEBOOK) << "the throw after the completed stage";
            bookDue = false;
            ++books;
        }
        if (scene->getLoveBookPending() != 0) {
            bookDue = true;
        }
        if (!game.inState(&SceneMainMenu::End_State)) {
            phases.insert(PhaseName(scene->GetFsm()->GetCurrentState()));
        }
    }
    player.release();
    ASSERT_TRUE(game.inState(&SceneMainMenu::End_State)) << "the run ended";
    EXPECT_EQ(phases, runPhases);
    const bool exploded = scene->getLeftSunKite()->getIsExploding() || scene->getRightSunKite()->getIsExploding() ||
                          Count(audio->getPlayedEffects(), "EatFire.mp3") > 0;
    EXPECT_TRUE(ringsLost > 0 || exploded);
    EXPECT_GT(items, 0);
    EXPECT_GE(books, 1) << "the 200th love point with Corvane completed a stage";
    EXPECT_GE(game.profile()->getLoveStatusCorvane(), 200u);
    EXPECT_GT(game.profile()->getScore(), 20) << "rings were caught by holding the halves";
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
    ASSERT_NE(game.findChild<Bramblewick::AdsRetryLayer>(), nullptr) << "the continue offer";
    game.refuseContinue();
    ASSERT_NE(scene->getPlayButton(), nullptr);
    EXPECT_NE(scene->getAdsEndLayer(), nullptr) << "the reward offer";
    EXPECT_NE(scene->getClothesButton(), nullptr);
    EXPECT_NE(scene->getLoveBookButton(), nullptr);
    EXPECT_NE(scene->getSceneButton(), nullptr);

    // The end-page buttons: the costume shop and the love book each hide the page's buttons while open.
    game.step(1.0f);
    game.tapNode(scene->getClothesButton());
    auto* shop = game.findChild<Bramblewick::ClothesLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(scene->getPlayButton()->isVisible());
    game.step(1.0f);
    game.tapNode(shop->getReturnButton());
    game.frame();
    EXPECT_EQ(game.findChild<Bramblewick::ClothesLayer>(), nullptr);
    EXPECT_TRUE(scene->getPlayButton()->isVisible());
    game.tapNode(scene->getLoveBookButton());
    auto* book = game.findChild<Bramblewick::LoveBookLayer>();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(scene->getClothesButton()->isVisible());
    game.step(1.0f);
    engine::ui::Button* bookReturn = nullptr;
    for (engine::Node* child : book->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (button && button->getNormalFile() == "BtnReturn.png") {
            bookReturn = button;
        }
    }
    ASSERT_NE(bookReturn, nullptr);
    game.tapNode(bookReturn);
    game.frame();
    EXPECT_EQ(game.findChild<Bramblewick::LoveBookLayer>(), nullptr);
    EXPECT_TRUE(scene->getClothesButton()->isVisible());
    EXPECT_EQ(game.profile()->getEndPageShowTime(), 1u);
    EXPECT_FALSE(game.profile()->getIsNeedTutorial()) << "a scoring run ends the tutorial";

    // Second run: the play button opens the daily wheel first, the run starts when it closes.
    game.step(1.0f);
    game.tapNode(scene->getPlayButton());
    ASSERT_NE(game.findChild<Bramblewick::BigLuckLayer>(), nullptr);
    EXPECT_TRUE(game.inState(&SceneMainMenu::End_State));
    game.closeLuckWheel();
    ASSERT_TRUE(game.inState(&SceneMainMenu::Run_Easy_State));
    EXPECT_EQ(game.profile()->getScore(), 0);
    EXPECT_EQ(scene->getScoreLabel(), nullptr);
    EXPECT_EQ(scene->getPlayButton(), nullptr);
    EXPECT_TRUE(scene->getPauseButton()->isVisible());
    EXPECT_TRUE(scene->getLeftSunKite()->isVisible());
    size_t thrownAgain = 0;
    for (int frame = 0; frame < 180; ++frame) {
        game.frame();
        thrownAgain += throws.collect().size();
    }
    EXPECT_GT(thrownAgain, 0u) << "the companion throws again";
}

/// What a played game leaves behind: every throw's kinds, where the items are now and then, the score.
std::string PlayTrace(long clockMicroseconds)
{
    GameHarness::Options options;
    options.skipTutorial = true;
    options.clockMicroseconds = clockMicroseconds;
    GameHarness game(options);
    game.startRun();
    HoldingPlayer player(game);
    ThrowRecorder throws(game.scene());
    std::string trace;
    for (int frame = 0; frame < 60 * 20 && !game.inState(&SceneMainMenu::End_State); ++frame) {
        player.play();
        game.frame();
        for (int kind : throws.collect()) {
            trace += std::to_string(kind);
        }
        if (frame % 30 == 0) {
            for (PhysicsDropCube* item : game.dropItems()) {
                char where[48];
                std::snprintf(where, sizeof where, " (%.3f,%.3f)", item->getPositionX(), item->getPositionY());
                trace += where;
            }
            trace += "\n";
        }
    }
    return trace + " score " + std::to_string(game.profile()->getScore());
}

TEST(PlayThrough, TheSameClockPlaysTheSameGame)
{
    const std::string first = PlayTrace(424242);
    EXPECT_EQ(PlayTrace(424242), first);
    EXPECT_NE(PlayTrace(424243), first);
}

} // namespace
} // namespace SceneTest
