// A run's end, in process with the real engine: the bot's first run on a fresh profile, and the end page left
// alone afterwards. Nothing of it reaches the profile file until the player leaves the game.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bot/BotSession.h"
#include "support/HeadlessGame.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace BotTest {
namespace {

TEST(RunEnd, SavesNothingUntilTheGameShutsDown)
{
    const testsupport::TemporaryFolder folder("run-end");
    const std::filesystem::path profile = testsupport::SaveFileIn(folder.path());
    int best = 0;
    {
        Reliability::HeadlessGame::Options options;
        options.writableFolder = folder.slashed();
        Reliability::HeadlessGame game(options);
        ASSERT_TRUE(game.launched());
        ASSERT_EQ(testsupport::SavedBestScore(profile), 0) << "the first launch writes a fresh profile";

        PondlightBot::BotOptions bot;
        bot.seed = 6;
        bot.runs = 1;
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lines(std::tmpfile(), std::fclose);
        ASSERT_NE(lines, nullptr);
        PondlightBot::BotSession play(
            bot,
            [&game](float dt) {
                game.frame(dt);
                return true;
            },
            lines.get());
        // Play() returns in the frame the run ended in.
        ASSERT_EQ(play.Play(), 0);
        ASSERT_EQ(play.Runs().size(), 1u);
        best = play.Runs().front().score;
        ASSERT_GT(best, 0) << "the run won something to save";
        EXPECT_EQ(testsupport::SavedBestScore(profile), 0) << "the end of a run does not save by itself";

        // The end page, the continue offer and whatever follows them wait for the player; none of it saves.
        game.frames(60 * 60);
        EXPECT_EQ(testsupport::SavedBestScore(profile), 0) << "a minute on the end page saved the run";
    }
    EXPECT_EQ(testsupport::SavedBestScore(profile), best) << "the shut-down saves the run";
}

} // namespace
} // namespace BotTest
