// A long session in one process: a few hundred runs played by a restless player who also opens every screen
// it can reach, goes to the background and comes back. Under the sanitizers (scripts/test --sanitize) any
// memory error or leak fails it; in every build the live heap and the open files must stay flat from the
// first runs to the last.
//
// The seeds are random and printed; PONDLIGHT_SOAK_SEED=N repeats a session, PONDLIGHT_SOAK_RUNS=N changes
// its length.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include <unistd.h>

#include "support/HeadlessGame.h"
#include "ProcessGauge.h"
#include "ScriptedPlayer.h"
#include "engine/Log.h"

using Reliability::HeadlessGame;
using Reliability::ProcessGauge;
using Reliability::ScriptedPlayer;

namespace {

constexpr int kDefaultRuns = 300;
// Caches fill during the first runs (pictures of screens opened for the first time); after that, a leak of
// a few hundred bytes a run would add up to more than this over the session.
constexpr std::size_t kHeapGrowthBudget = 512 * 1024;
constexpr int kFramesPerRunLimit = 20000;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string Describe(const ProcessGauge& gauge)
{
    return "heap " + std::to_string(gauge.heapBytes / 1024) + " KiB, resident " + std::to_string(gauge.residentKiB)
        + " KiB, " + std::to_string(gauge.openFiles) + " open files";
}

} // namespace

TEST(Soak, HundredsOfRunsInOneProcessLeaveMemoryAndFilesFlat)
{
    const std::uint64_t seed = EnvironmentNumber("PONDLIGHT_SOAK_SEED", std::random_device{}());
    const int runs = static_cast<int>(EnvironmentNumber("PONDLIGHT_SOAK_RUNS", kDefaultRuns));
    std::cout << "soak seed " << seed << " (repeat with PONDLIGHT_SOAK_SEED=" << seed << "), " << runs << " runs\n";
    RecordProperty("seed", std::to_string(seed));

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pondlight-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    long lines = 0;
    engine::setLogSink([&lines](engine::LogLevel, const std::string&) { ++lines; });
    {
        HeadlessGame::Options options;
        options.writableFolder = folder.string() + "/";
        options.clockMicroseconds = static_cast<long>(seed % 1000000);
        HeadlessGame game(options);
        ASSERT_TRUE(game.launched());
        ScriptedPlayer player(static_cast<std::uint32_t>(seed));

        const int warmUpRuns = runs / 5;
        ProcessGauge afterWarmUp;
        long frames = 0;
        const long frameLimit = static_cast<long>(runs) * kFramesPerRunLimit;
        while (player.runsEnded() < runs && frames < frameLimit) {
            const int before = player.runsEnded();
            player.playFrame(game);
            ++frames;
            ASSERT_NE(game.runningScene(), nullptr) << "the game ended itself after " << frames << " frames";
            if (player.runsEnded() != before && player.runsEnded() == warmUpRuns) {
                afterWarmUp = ProcessGauge::Now();
                std::cout << "after " << warmUpRuns << " runs: " << Describe(afterWarmUp) << "\n";
            }
        }
        const ProcessGauge atEnd = ProcessGauge::Now();
        std::cout << "after " << player.runsEnded() << " runs (" << frames << " frames, " << player.trips()
                  << " trips to the background, " << player.costumeChanges() << " costume changes): "
                  << Describe(atEnd) << "\nscreens opened:";
        for (const auto& [name, count] : player.overlaysOpened())
            std::cout << " " << name << " " << count;
        std::cout << "\n";

        ASSERT_EQ(player.runsEnded(), runs) << "the player got stuck";
        EXPECT_LE(atEnd.heapBytes, afterWarmUp.heapBytes + kHeapGrowthBudget)
            << "the heap grew by " << (atEnd.heapBytes - afterWarmUp.heapBytes) << " bytes over "
            << runs - warmUpRuns << " runs";
        EXPECT_EQ(atEnd.openFiles, afterWarmUp.openFiles);
        EXPECT_GT(player.trips(), 0);
        for (const char* screen : {"PauseLayer", "LoveBookLayer"})
            EXPECT_GT(player.overlaysOpened().count(screen), 0u) << screen << " was never opened";
    } // shut-down: under the sanitizers, whatever is left is reported as a leak
    engine::resetLogSink();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
