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

#include <unistd.h>

#include "support/HeadlessGame.h"
#include "ProcessGauge.h"
#include "ScriptedPlayer.h"
#include "engine/Log.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SimpleAudioEngine.h"

using Reliability::HeadlessGame;
using Reliability::ProcessGauge;
using Reliability::ScriptedPlayer;

namespace {

constexpr int kDefaultRuns = 300;
// A leak of a few hundred bytes a run would add up to more than this over the session.
constexpr double kHeapGrowthBudget = 512 * 1024;
constexpr int kFramesPerRunLimit = 20000;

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
    return "heap " + std::to_string(gauge.heapBytes / 1024) + " KiB, resident " + std::to_string(gauge.residentKiB)
        + " KiB, " + std::to_string(gauge.openFiles) + " open files, " + std::to_string(gauge.pictures)
        + " pictures and " + std::to_string(gauge.spriteFrames) + " sprite frames cached";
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
        std::vector<ProcessGauge> atRunEnds; // from the end of the warm-up on
        long frames = 0;
        const long frameLimit = static_cast<long>(runs) * kFramesPerRunLimit;
        while (player.runsEnded() < runs && frames < frameLimit) {
            const int before = player.runsEnded();
            player.playFrame(game);
            ++frames;
            ASSERT_NE(game.runningScene(), nullptr) << "the game ended itself after " << frames << " frames";
            if (player.runsEnded() == before)
                continue;
            // The test's audio back-end keeps a log of every sound played; that log is not the game's memory.
            if (engine::RecordingAudioBackend* audio = engine::SimpleAudioEngine::getInstance()->getRecordingBackend())
                audio->clear();
            if (player.runsEnded() >= warmUpRuns)
                atRunEnds.push_back(ProcessGauge::Now());
            if (player.runsEnded() % std::max(1, runs / 10) == 0)
                std::cout << "after " << player.runsEnded() << " runs: " << Describe(ProcessGauge::Now()) << "\n";
        }
        const ProcessGauge atEnd = ProcessGauge::Now();
        std::cout << "after " << player.runsEnded() << " runs (" << frames << " frames, " << player.trips()
                  << " trips to the background, " << player.costumeChanges() << " costume changes): "
                  << Describe(atEnd) << "\nscreens opened:";
        for (const auto& [name, count] : player.overlaysOpened())
            std::cout << " " << name << " " << count;
        std::cout << "\n";

        ASSERT_EQ(player.runsEnded(), runs) << "the player got stuck";
        ASSERT_FALSE(atRunEnds.empty());
        if (const char* trace = std::getenv("PONDLIGHT_SOAK_TRACE")) {
            std::ofstream out(trace);
            for (const ProcessGauge& gauge : atRunEnds)
                out << gauge.heapBytes << " " << gauge.pictures << " " << gauge.spriteFrames << "\n";
        }
        EXPECT_LE(static_cast<double>(HeapGrowthBesideThePictureCache(atRunEnds)), kHeapGrowthBudget)
            << "the heap grew over " << runs - warmUpRuns << " runs, beside the pictures cached meanwhile";
        EXPECT_EQ(atEnd.openFiles, atRunEnds.front().openFiles);
        EXPECT_GT(player.trips(), 0);
        for (const char* screen : {"PauseLayer", "LoveBookLayer"})
            EXPECT_GT(player.overlaysOpened().count(screen), 0u) << screen << " was never opened";
    } // shut-down: under the sanitizers, whatever is left is reported as a leak
    engine::resetLogSink();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
