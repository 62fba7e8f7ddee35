// The game keeps running, and shuts down cleanly, when its folders are not there: the writable folder gone
// during play or impossible from the start, and the resource folder missing.

#include <gtest/gtest.h>

#include <filesystem>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/nodes/Scene.h"
#include "support/HeadlessGame.h"
#include "support/SaveFile.h"

using Reliability::HeadlessGame;

namespace {

/// A minute of what a player does: taps across the screen, holds on both sides, the back key, a trip to the
/// background and back.
void PlayAMinute(HeadlessGame& game)
{
    game.frames(120);
    for (float y : {0.2f, 0.3f, 0.45f}) {
        for (float x : {0.25f, 0.5f, 0.75f}) {
            const engine::Vec2 point(game.width() * x, game.height() * y);
            game.touchDown(1, point);
            game.frames(3);
            game.touchUp(1, point);
            game.frames(30);
        }
    }
    for (int hold = 0; hold < 20; ++hold) {
        const engine::Vec2 point(game.width() * (hold % 2 ? 0.25f : 0.75f), game.height() * 0.3f);
        game.touchDown(2, point);
        game.frames(60);
        game.touchUp(2, point);
    }
    game.backKey();
    game.frames(30);
    game.backKey();
    game.enterBackground();
    game.enterForeground();
    game.frames(300);
}

} // namespace

TEST(MissingFolders, TheWritableFolderVanishingDuringPlayLosesNothingInMemory)
{
    Faults::ScratchFolder folder;
    HeadlessGame::Options options;
    options.writableFolder = folder.path() + "data/";
    std::filesystem::create_directories(options.writableFolder);
    {
        HeadlessGame game(options);
        ASSERT_TRUE(game.launched());
        ASSERT_TRUE(std::filesystem::exists(Bramblewick::SaveGameLogic::FilePath()));
        Bramblewick::MainCharacter::Singleton()->setBestScore(37);
        Bramblewick::MainCharacter::Singleton()->setFlowerNum(120);

        std::filesystem::remove_all(options.writableFolder);
        PlayAMinute(game);
        ASSERT_NE(game.runningScene(), nullptr);
        EXPECT_GE(Bramblewick::MainCharacter::Singleton()->getBestScore(), 37);
        EXPECT_GE(Bramblewick::MainCharacter::Singleton()->getFlowerNum(), 120);
    } // shut-down saves once more
    // A deleted file is not recreated behind the player's back; the next launch starts a new one.
    EXPECT_FALSE(std::filesystem::exists(testsupport::SaveFileIn(options.writableFolder)));
}

TEST(MissingFolders, AWritableFolderThatCannotExistStillLetsThePlayerPlay)
{
    Faults::ScratchFolder folder;
    Faults::WriteFile(folder.path() + "a-file", "not a folder");
    HeadlessGame::Options options;
    // Nothing can be created under a regular file, whoever runs the test (root ignores permissions).
    options.writableFolder = folder.path() + "a-file/data/";
    HeadlessGame game(options);
    ASSERT_TRUE(game.launched());
    PlayAMinute(game);
    EXPECT_NE(game.runningScene(), nullptr);
    EXPECT_EQ(Bramblewick::MainCharacter::Singleton()->getMhShowIndex(), 4) << "the first-launch profile";
    EXPECT_EQ(folder.listing(), "a-file ");
}

TEST(MissingFolders, AMissingResourceFolderIsSurvived)
{
    Faults::ScratchFolder folder;
    HeadlessGame::Options options;
    options.writableFolder = folder.path();
    options.resourceRoots = {folder.path() + "no-such-resources"};
    engine::LogCapture log;
    {
        HeadlessGame game(options);
        ASSERT_TRUE(game.launched());
        PlayAMinute(game);
        EXPECT_NE(game.runningScene(), nullptr);
    }
    EXPECT_GT(log.lines().size(), 0u) << "the missing files are named in the log";
}
