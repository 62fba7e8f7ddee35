// A long session in one process: a few hundred runs played by a restless player who also opens every screen
// it can reach, goes to the background and comes back. Under the sanitizers (scripts/test --sanitize) any
// memory error or leak fails it; in every build the live heap and the open files must stay flat from the
// first runs to the last.
//
// The seeds are random and printed; PONDLIGHT_SOAK_SEED=N repeats a session, PONDLIGHT_SOAK_RUNS=N changes
// its length.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "ProcessGauge.h"
#include "ScriptedPlayer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Log.h"
#include "support/HeadlessGame.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

using Reliability::HeadlessGame;
using Reliability::ProcessGauge;
using Reliability::ScriptedPlayer;

namespace {

constexpr int kDefaultRuns = 300;
// A leak of a few hundred bytes a run would add up to more than this over the session.
constexpr double kHeapGrowthBudget = 512 * 1024;
constexpr int kFramesPerRunLimit = 20000;
constexpr int kLaunches = 3;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// The heap's growth between run ends at which the picture cache held as many pictures as at the previous
/// run end. The first look at a costume or a screen caches its pictures for good, which is not a leak; any
/// other growth adds up here.
double HeapGrowthBesideThePictureCache(const std::vector<ProcessGauge>& atRunEnds)
{
    double growth = 0.0;
    for (std::size_t i = 1; i < atRunEnds.size(); ++i) {
        if (atRunEnds[i].pictures == atRunEnds[i - 1].pictures)
            growth += static_cast<double>(atRunEnds[i].heapBytes) - static_cast<double>(atRunEnds[i - 1].heapBytes);
    }
    return growth;
}

std::string Describe(const ProcessGauge& gauge)
{
    return "heap " + std::to_string(gauge.heapBytes / 1024) + " KiB, resident " + std::to_string(gauge.residentKiB) +
           " KiB, " + std::to_string(gauge.openFiles) + " open files, " + std::to_string(gauge.pictures) +
           " pictures and " + std::to_string(gauge.spriteFrames) + " sprite frames cached";
}

} // namespace

TEST(Soak, HundredsOfRunsInOneProcessLeaveMemoryAndOpenFilesFlat)
{
    const std::uint64_t seed = EnvironmentNumber("PONDLIGHT_SOAK_SEED", std::random_device{}());
    const int runs = static_cast<int>(EnvironmentNumber("PONDLIGHT_SOAK_RUNS", kDefaultRuns));
    std::cout << "soak seed " << seed << " (repeat with PONDLIGHT_SOAK_SEED=" << seed << "), " << runs << " runs\n";
    RecordProperty("seed", std::to_string(seed));

    const testsupport::TemporaryFolder temporary("soak");
    const std::filesystem::path& folder = temporary.path();
    // A player with flowers to spend, so that the shop sells and costumes change; the first run shows the
    // tutorial as on a first launch.
    std::ofstream(testsupport::SaveFileIn(folder))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter bestScore=\"0\" followerNum=\"50000\" "
           "mhShowIndex=\"4\" skShowIndex=\"5\" clothesUnlockedIndex=\"768\" isDisableAds=\"0\" isNeedTutorial=\"1\" "
           "isAppRated=\"0\" luckCircleCount=\"0\" loginYearDay=\"0\" loveStatusCorvane=\"0\" "
           "loveStatusHalvery=\"0\" loveStatusRennick=\"0\" seceneIndex=\"0\"/>\n";
    long lines = 0;
    engine::setLogSink([&lines](engine::LogLevel, const std::string&) { ++lines; });
    {
        // Anything from a beginner to a sharp player, chosen by the seed.
        const double skill = static_cast<double>(seed % 101) / 100.0;
        std::cout << "skill " << skill << "\n";
        ScriptedPlayer player(static_cast<std::uint32_t>(seed), skill);
        // A few launches in the one process, a day apart, so that the daily wheel comes up again; most of the
        // runs are played in the first.
        std::vector<std::vector<ProcessGauge>> atRunEnds(kLaunches); // per launch, after its warm-up
        long frames = 0;
        const long frameLimit = static_cast<long>(runs) * kFramesPerRunLimit;
        for (int launch = 0; launch < kLaunches; ++launch) {
            const int lastRun = runs - (kLaunches - 1 - launch) * (runs / 6);
            const int warmUpRuns = player.runsEnded() + (launch == 0 ? runs / 5 : 3);
            HeadlessGame::Options options;
            options.writableFolder = folder.string() + "/";
            options.clockSeconds += launch * 24L * 60 * 60;
            options.clockMicroseconds = static_cast<long>((seed + launch) % 1000000);
            HeadlessGame game(options);
            ASSERT_TRUE(game.launched());
            player.newGame();
            while (player.runsEnded() < lastRun && frames < frameLimit) {
                const int before = player.runsEnded();
                player.playFrame(game);
                ++frames;
                ASSERT_NE(game.runningScene(), nullptr) << "the game ended itself after " << frames << " frames";
                if (player.runsEnded() == before)
                    continue;
                // The test's audio back-end keeps a log of every sound played; that log is not the game's.
                if (engine::RecordingAudioBackend* audio =
                        engine::SimpleAudioEngine::getInstance()->getRecordingBackend())
                    audio->clear();
                if (player.runsEnded() >= warmUpRuns)
                    atRunEnds[launch].push_back(ProcessGauge::Now());
                if (player.runsEnded() % std::max(1, runs / 10) == 0)
                    std::cout << "after " << player.runsEnded() << " runs: " << Describe(ProcessGauge::Now()) << "\n";
            }
            ASSERT_EQ(player.runsEnded(), lastRun) << "the player got stuck at " << player.describeScreen(game);
        } // each launch ends with a shut-down, as the player leaving the game

        const ProcessGauge atEnd = ProcessGauge::Now();
        std::cout << "after " << player.runsEnded() << " runs in " << kLaunches << " launches (" << frames
                  << " frames, " << player.trips() << " trips to the background (" << player.days()
                  << " until the next day), " << player.costumeChanges() << " costume changes): " << Describe(atEnd)
                  << "\nscreens opened:";
        for (const auto& [name, count] : player.overlaysOpened())
            std::cout << " " << name << " " << count;
        std::cout << "\n";

        double growth = 0.0;
        for (const std::vector<ProcessGauge>& gauges : atRunEnds)
            growth += HeapGrowthBesideThePictureCache(gauges);
        EXPECT_LE(growth, kHeapGrowthBudget) << "the heap grew by " << growth << " bytes beside the pictures cached";
        ASSERT_FALSE(atRunEnds.front().empty());
        EXPECT_EQ(atEnd.openFiles, atRunEnds.front().front().openFiles);
        EXPECT_GT(player.trips(), 0);
        EXPECT_GT(player.costumeChanges(), 0);
        for (const char* screen : {"PauseLayer", "LoveBookLayer", "ClothesLayer", "BigLuckLayer"})
            EXPECT_GT(player.overlaysOpened().count(screen), 0u) << screen << " was never opened";
        EXPECT_GE(player.overlaysOpened().at("BigLuckLayer"), kLaunches - 1) << "the daily wheel, a day apart";
    } // shut-down: under the sanitizers, whatever is left is reported as a leak
    engine::resetLogSink();
}
