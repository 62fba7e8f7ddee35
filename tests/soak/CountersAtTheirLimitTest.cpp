// A profile whose every counter is at the largest value its property holds (a hand-edited file, or a career
// longer than any real one): runs, the wheel and the shop must hold the counters there instead of wrapping, and
// the file they save must read back as the same sane values. Under the sanitizers an overflow fails at once.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <tinyxml2.h>

#include "ScriptedPlayer.h"
#include "engine/core/Log.h"
#include "support/HeadlessGame.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

using Reliability::HeadlessGame;
using Reliability::ScriptedPlayer;

namespace {

constexpr int kRuns = 12;
constexpr long kFrameLimit = 400000;

} // namespace

TEST(CountersAtTheirLimit, RunsTheWheelAndTheShopHoldThemAndSaveSaneValues)
{
    const testsupport::TemporaryFolder temporary("limits");
    const std::filesystem::path& folder = temporary.path();
    const std::string profile = testsupport::SaveFileIn(folder).string();
    // Every costume owned but the two the wheel gives, so spins pay flowers; the daily spin is due.
    std::ofstream(profile) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter bestScore=\"2147483647\" "
                              "followerNum=\"2147483647\" mhShowIndex=\"4\" skShowIndex=\"5\" "
                              "clothesUnlockedIndex=\"768\" isDisableAds=\"0\" isNeedTutorial=\"0\" isAppRated=\"1\" "
                              "luckCircleCount=\"4294967295\" loginYearDay=\"-1\" loveStatusCorvane=\"4294967295\" "
                              "loveStatusHalvery=\"4294967295\" loveStatusRennick=\"4294967295\" seceneIndex=\"0\"/>\n";
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    ScriptedPlayer player(20261230u, 0.8);
    {
        HeadlessGame::Options options;
        options.writableFolder = folder.string() + "/";
        HeadlessGame game(options);
        ASSERT_TRUE(game.launched());
        player.newGame();
        long frames = 0;
        auto opened = [&](const char* screen) { return player.overlaysOpened().count(screen) > 0; };
        while ((player.runsEnded() < kRuns || !opened("BigLuckLayer") || !opened("ClothesLayer")) &&
               frames < kFrameLimit) {
            player.playFrame(game);
            ++frames;
        }
        std::cout << player.runsEnded() << " runs in " << frames << " frames; screens opened:";
        for (const auto& [name, count] : player.overlaysOpened())
            std::cout << " " << name << " " << count;
        std::cout << "\n";
        EXPECT_GE(player.runsEnded(), kRuns);
        EXPECT_TRUE(opened("BigLuckLayer"));
        EXPECT_TRUE(opened("ClothesLayer"));
    } // the shut-down saves
    engine::resetLogSink();

    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(profile.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = document.FirstChildElement("MainCharacter");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Int64Attribute("bestScore"), INT_MAX);
    // Costumes may have been bought, each for a few hundred flowers at most: far from wrapping below 0.
    EXPECT_GT(root->Int64Attribute("followerNum"), INT_MAX - 100000LL);
    EXPECT_LE(root->Int64Attribute("followerNum"), INT_MAX);
    EXPECT_EQ(root->Unsigned64Attribute("luckCircleCount"), UINT_MAX);
    // A love book that lands takes 50 points; a caught ring gives one, up to the limit.
    for (const char* love : {"loveStatusCorvane", "loveStatusHalvery", "loveStatusRennick"}) {
        EXPECT_GT(root->Unsigned64Attribute(love), UINT_MAX - 100000ULL) << love;
        EXPECT_LE(root->Unsigned64Attribute(love), UINT_MAX) << love;
    }
}
