// The simulator: its chunks of runs, and the mixes the game really throws against the phases' rules.

#include "ProgramOutput.h"

#include "sim/ChunkRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <unistd.h>

namespace BotTest {
namespace {

TEST(ChunkPlan, SplitsTheRunsOverDistinctSeeds)
{
    const auto plans = PondlightSim::PlanChunks(1000, 7);
    ASSERT_EQ(plans.size(), 40u);
    int runs = 0;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        runs += plans[i].runs;
        EXPECT_EQ(plans[i].seed, 7u + i);
        EXPECT_EQ(plans[i].runs, 25);
    }
    EXPECT_EQ(runs, 1000);
    const auto small = PondlightSim::PlanChunks(30, 1);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].runs + small[1].runs, 30);
    EXPECT_GT(small[1].runs, 0) << "never an empty chunk";
}

TEST(ChunkPlan, ChunksAreSizedSoThatEveryProcessStaysBusy)
{
    // Runs, runs per chunk: about kBalancedChunks chunks, never more than 25 runs nor fewer than one in each.
    const std::vector<std::pair<int, int>> cases = {{1, 1},   {30, 1},    {96, 1},    {97, 2},
                                                    {400, 5}, {1000, 11}, {2400, 25}, {100000, 25}};
    for (const auto& [runs, perChunk] : cases) {
        EXPECT_EQ(PondlightSim::RunsPerChunk(runs), perChunk) << runs << " runs";
        const auto plans = PondlightSim::PlanChunks(runs, 1, PondlightSim::RunsPerChunk(runs));
        int total = 0;
        for (const auto& plan : plans) {
            EXPECT_GT(plan.runs, 0);
            EXPECT_LE(plan.runs, perChunk);
            total += plan.runs;
        }
        EXPECT_EQ(total, runs);
        if (runs >= PondlightSim::kBalancedChunks) {
            EXPECT_GE(plans.size(), 32u) << "enough chunks for many processes: " << runs << " runs";
        }
    }
}

#if defined(PONDLIGHT_SIM_EXE) && defined(PONDLIGHT_EXE)

TEST(Simulator, ThrownMixesMatchThePhasesPercentages)
{
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("pondlight-sim-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    const ProgramResult result =
        RunProgram(PONDLIGHT_SIM_EXE, {"--runs", "40", "--jobs", "2", "--skill", "0.75", "--seed", "3", "--out",
                                       out.string(), "--pondlight", PONDLIGHT_EXE});
    ASSERT_EQ(result.status, 0) << result.out;
    for (const char* file : {"runs.csv", "runs.json", "report.html"})
        EXPECT_TRUE(std::filesystem::exists(out / file)) << file;

    std::ifstream json(out / "runs.json");
    const nlohmann::json results = nlohmann::json::parse(json);
    EXPECT_EQ(results.at("runs").size(), 40u);
    EXPECT_TRUE(results.at("failures").empty());
    int phasesChecked = 0;
    for (const nlohmann::json& mix : results.at("thrown_mix")) {
        if (mix.at("items").get<long>() < 300)
            continue; // too few to say
        ++phasesChecked;
        // Pairs of one throw are not independent; 4 standard errors still catch a wrong percentage.
        EXPECT_LT(mix.at("worst_z").get<double>(), 4.0) << mix.dump();
    }
    EXPECT_GE(phasesChecked, 3);

    std::stringstream report;
    report << std::ifstream(out / "report.html").rdbuf();
    for (const char* title : {"Score distribution", "Run length", "Phase reached", "Causes of loss",
                              "Per difficulty offset", "Items thrown in each phase"})
        EXPECT_NE(report.str().find(title), std::string::npos) << title;
    for (const char* outside : {"src=\"http", "href=\"http", "<script", "@import"})
        EXPECT_EQ(report.str().find(outside), std::string::npos) << "self-contained: " << outside;
    std::filesystem::remove_all(out);
}

TEST(Simulator, TheSameSeedGivesTheSameResultsWhateverTheProcessesDo)
{
    std::string csv[2];
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path out =
            std::filesystem::temp_directory_path() /
            ("pondlight-sim-repeat-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        std::filesystem::remove_all(out);
        const ProgramResult result =
            RunProgram(PONDLIGHT_SIM_EXE, {"--runs", "30", "--jobs", i == 0 ? "2" : "1", "--skill", "0.6", "--seed",
                                           "9", "--out", out.string(), "--pondlight", PONDLIGHT_EXE});
        ASSERT_EQ(result.status, 0);
        std::stringstream text;
        text << std::ifstream(out / "runs.csv").rdbuf();
        csv[i] = text.str();
        std::filesystem::remove_all(out);
    }
    EXPECT_EQ(std::count(csv[0].begin(), csv[0].end(), '\n'), 31) << "a header and thirty runs";
    EXPECT_EQ(csv[0], csv[1]);
}

#endif

} // namespace
} // namespace BotTest
