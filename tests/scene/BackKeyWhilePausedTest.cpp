#include "SceneHarness.h"

#include "Layers/ExitGameLayer.h"
#include "Layers/PauseLayer.h"

#include "engine/EventKeyboard.h"
#include "engine/GLView.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

void PressBack(GameHarness& game) {
    game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    game.view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    game.frame();
}

// Refusing the exit prompt thaws the game; over the pause layer it would run on under a screen that swallows
// every touch. The back key waits until the pause layer has let the game go.
TEST(BackKeyWhilePaused, LeavesThePauseLayerInCharge) {
    GameHarness::Options options;
    options.skipTutorial = true;
    GameHarness game(options);
    game.startRun();
    game.tapNode(game.scene()->getPauseButton());
    game.step(1.0f); // the pause layer's buttons have grown in
    ASSERT_NE(game.findChild<Bramblewick::PauseLayer>(), nullptr);

    PressBack(game);
    EXPECT_EQ(game.findChild<Bramblewick::ExitGameLayer>(), nullptr);
    EXPECT_TRUE(game.scene()->getIsPaused());
    EXPECT_FALSE(game.scene()->getIsExiting());

    // Once the run goes on again, the back key asks as before.
    game.tapNode(game.findChild<Bramblewick::PauseLayer>()->getPlayButton());
    ASSERT_TRUE(game.stepUntil([&] { return !game.scene()->getIsPaused(); }, 5.0f));
    PressBack(game);
    EXPECT_NE(game.findChild<Bramblewick::ExitGameLayer>(), nullptr);
    EXPECT_TRUE(game.scene()->getIsPaused());
}

} // namespace
} // namespace SceneTest
