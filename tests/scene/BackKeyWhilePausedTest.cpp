// The back key on the pause screen: the exit prompt comes over the pause layer; refusing it gives the pause
// layer back (the run stays frozen until its play button's count-down ends), confirming quits and saves.
#include "SceneHarness.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "Layers/ExitGameLayer.h"
#include "Layers/PauseLayer.h"

#include "engine/device/Device.h"
#include "engine/device/GLView.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace SceneTest {
namespace {

using Bramblewick::ExitGameLayer;
using Bramblewick::PauseLayer;

void PressBack(GameHarness& game)
{
    game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    game.frame();
}

/// A run under the pause layer, its buttons grown in.
PauseLayer* PauseARun(GameHarness& game)
{
    game.startRun();
    game.step(0.5f);
    game.tapNode(game.scene()->getPauseButton());
    game.step(1.0f);
    return game.findChild<PauseLayer>();
}

/// Whether a finger on the right half raises the right part now.
bool TouchReachesTheGame(GameHarness& game)
{
    game.touchDown(7, engine::Vec2(600.0f, 300.0f));
    const bool held = game.profile()->getIsRightHold();
    game.touchUp(7, engine::Vec2(600.0f, 300.0f));
    return held;
}

GameHarness::Options Ready()
{
    GameHarness::Options options;
    options.skipTutorial = true;
    return options;
}

TEST(BackKeyWhilePaused, AsksOverThePauseLayerAndRefusingLeavesThePauseLayerInCharge)
{
    GameHarness game(Ready());
    PauseLayer* pause = PauseARun(game);
    ASSERT_NE(pause, nullptr);
    SceneMainMenu* scene = game.scene();
    const float phase = scene->getPhaseTimer();

    PressBack(game);
    PressBack(game); // a second press asks nothing more
    ASSERT_EQ(game.countChildren<ExitGameLayer>(), 1);
    ExitGameLayer* prompt = game.findChild<ExitGameLayer>();
    EXPECT_GT(prompt->getLocalZOrder(), pause->getLocalZOrder()) << "the prompt is drawn and touched first";
    EXPECT_EQ(game.findChild<PauseLayer>(), pause);
    EXPECT_TRUE(scene->getIsPaused());
    EXPECT_TRUE(scene->getIsExiting());
    game.step(1.0f);
    EXPECT_FALSE(TouchReachesTheGame(game));
    game.tapNode(pause->getPlayButton()); // under the prompt: not reached
    game.step(3.5f);
    EXPECT_TRUE(scene->getIsPaused());
    EXPECT_FALSE(pause->getCountDownLabel()->isVisible());

    game.step(0.6f); // the prompt has popped in
    game.tapNode(FindButton(prompt, "Btn_no_En.png"));
    game.frame();
    EXPECT_EQ(game.findChild<ExitGameLayer>(), nullptr);
    EXPECT_EQ(game.findChild<PauseLayer>(), pause);
    EXPECT_TRUE(scene->getIsPaused()) << "the run stays frozen under the pause layer";
    EXPECT_FALSE(scene->getIsExiting());
    game.step(2.0f);
    EXPECT_EQ(scene->getPhaseTimer(), phase);
    EXPECT_FALSE(TouchReachesTheGame(game)) << "the pause layer still swallows every touch";
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 0);

    // Its play button resumes as before: after the count-down of three seconds.
    game.tapNode(pause->getPlayButton());
    EXPECT_TRUE(pause->getCountDownLabel()->isVisible());
    game.step(2.9f);
    EXPECT_TRUE(scene->getIsPaused());
    game.step(0.2f);
    EXPECT_FALSE(scene->getIsPaused());
    EXPECT_EQ(game.findChild<PauseLayer>(), nullptr);
    game.step(0.5f);
    EXPECT_NE(scene->getPhaseTimer(), phase);
    EXPECT_TRUE(TouchReachesTheGame(game));

    // In the run again, the back key asks as before and refusing resumes the run.
    PressBack(game);
    prompt = game.findChild<ExitGameLayer>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(scene->getIsPaused());
    game.step(0.6f);
    game.tapNode(FindButton(prompt, "Btn_no_En.png"));
    EXPECT_FALSE(scene->getIsPaused());
    EXPECT_FALSE(scene->getIsExiting());
}

TEST(BackKeyWhilePaused, TheCountDownWaitsUnderThePromptAndGoesOnAfterARefusal)
{
    GameHarness game(Ready());
    PauseLayer* pause = PauseARun(game);
    ASSERT_NE(pause, nullptr);
    game.tapNode(pause->getPlayButton());
    game.step(1.5f); // "2" is showing
    ASSERT_EQ(pause->getCountDown(), 2);

    PressBack(game);
    ExitGameLayer* prompt = game.findChild<ExitGameLayer>();
    ASSERT_NE(prompt, nullptr);
    game.step(3.0f);
    EXPECT_EQ(pause->getCountDown(), 2) << "frozen under the prompt";
    EXPECT_TRUE(game.scene()->getIsPaused());

    game.tapNode(FindButton(prompt, "Btn_no_En.png"));
    // Of the three seconds, one and a half were left (less the frame the back key took).
    game.step(1.3f);
    EXPECT_TRUE(game.scene()->getIsPaused());
    game.step(0.3f);
    EXPECT_FALSE(game.scene()->getIsPaused());
    EXPECT_EQ(game.findChild<PauseLayer>(), nullptr);
}

TEST(BackKeyWhilePaused, ConfirmingEndsTheApplicationWithTheProfileSaved)
{
    GameHarness game(Ready());
    ASSERT_NE(PauseARun(game), nullptr);
    game.profile()->setBestScore(77);
    PressBack(game);
    ExitGameLayer* prompt = game.findChild<ExitGameLayer>();
    ASSERT_NE(prompt, nullptr);
    game.step(0.6f);
    game.tapNode(FindButton(prompt, "Btn_yes_En.png"));
    EXPECT_EQ(engine::Device::getInstance()->getQuitRequestCount(), 1);
    std::ifstream file(Bramblewick::SaveGameLogic::FilePath());
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("bestScore=\"77\""), std::string::npos) << saved.str();
}

} // namespace
} // namespace SceneTest
