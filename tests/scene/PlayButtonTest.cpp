// The play button acts only on a press released inside it.
#include "SceneHarness.h"

#include "Layers/TutorialLayer.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/device/GLView.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace SceneTest {
namespace {

// Counts over everything played since launch, so callers take a number first and compare the
// difference.
int ClickCount(const GameHarness& game)
{
    const auto effects = game.audio()->getPlayedEffects();
    return static_cast<int>(std::count(effects.begin(), effects.end(), "btn.mp3"));
}

engine::Vec2 CentreOf(const engine::Node* node)
{
    // The centre is in the node's own coordinates here; it has to be converted because touches are
    // given in world space.
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

TEST(PlayButton, APressThatEndsOutsideTheButtonDoesNothing)
{
    GameHarness game;
    // The title shows its button only after a delay, so its place can't be taken straight after
    // launch.
    game.waitForPlayButton();
    const engine::Vec2 centre = CentreOf(game.scene()->getPlayButton());
    const int clicks = ClickCount(game);

    // Moved away before lifting.
    game.touchDown(7, centre);
    game.touchMove(7, centre + engine::Vec2(0.0f, 400.0f));
    game.touchUp(7, centre + engine::Vec2(0.0f, 400.0f));
    game.frame();
    // Cancelled by the system.
    game.touchDown(8, centre);
    // Ends touch 8 with no lift at all, which must not count as a click either.
    game.view()->cancelAllTouches();
    game.frame();

    EXPECT_TRUE(game.inState(&SceneMainMenu::Start_State));
    EXPECT_EQ(game.findChild<Bramblewick::TutorialLayer>(), nullptr);
    EXPECT_EQ(ClickCount(game), clicks);
    ASSERT_NE(game.scene()->getPlayButton(), nullptr) << "the title's play button is still there";

    // A press released inside it still works afterwards.
    game.tapNode(game.scene()->getPlayButton());
    // Exactly one more click, so neither of the two abandoned presses was kept and acted on late.
    EXPECT_EQ(ClickCount(game), clicks + 1);
    EXPECT_NE(game.findChild<Bramblewick::TutorialLayer>(), nullptr) << "the first play opens the tutorial";
    EXPECT_TRUE(game.inState(&SceneMainMenu::Start_State)) << "no run until the tutorial closes";
}

} // namespace
} // namespace SceneTest
