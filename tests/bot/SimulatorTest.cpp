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

// Checks how a number of runs is divided into seeded chunks and, when the build defines both
// program paths, runs the real simulator and reads back the files it leaves. The plan tests are
// arithmetic on PlanChunks and RunsPerChunk alone. The simulator tests start pondlight-sim as a
// process and let it write to temporary folders named after the test's process id. They then hold
// its CSV, JSON and HTML against the phases' rules or against a second run.
TEST(ChunkPlan, SplitsTheRunsOverDistinctSeeds)
{
    const auto plans = PondlightSim::PlanChunks(1000, 7);
    // Without a size of its own a chunk takes 25 runs: 1000 / 25 = 40 chunks.
    ASSERT_EQ(plans.size(), 40u);
    int runs = 0;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        runs += plans[i].runs;
        // Seeds count up from the one given, here 7 to 46, so no two chunks share one.
        EXPECT_EQ(plans[i].seed, 7u + i);
        EXPECT_EQ(plans[i].runs, 25);
    }
    EXPECT_EQ(runs, 1000);
    // 30 does not divide by 25, so a second chunk takes what is left. How the runs are shared
    // between the two is left open; only their sum is fixed.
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
    // The sizes expected are the runs divided by 96, rounded up and held to 25: 97 / 96 gives 2,
    // 1000 / 96 = 10.4 gives 11, and 100000 / 96 would give 1042 but stops at 25.
    for (const auto& [runs, perChunk] : cases) {
        EXPECT_EQ(PondlightSim::RunsPerChunk(runs), perChunk) << runs << " runs";
        const auto plans = PondlightSim::PlanChunks(runs, 1, PondlightSim::RunsPerChunk(runs));
        int total = 0;
        for (const auto& plan : plans) {
            EXPECT_GT(plan.runs, 0);
            EXPECT_LE(plan.runs, perChunk);
            total += plan.runs;
        }
        // Rounding the size up leaves an uneven rest, as with 97 runs in chunks of at most 2, so
        // the sum shows that no run is lost or added.
        EXPECT_EQ(total, runs);
        // Fewer runs cannot promise 32 chunks: 30 runs at one per chunk make only 30. Just above
        // the limit, 97 runs in chunks of at most 2 still need 49.
        if (runs >= PondlightSim::kBalancedChunks) {
            EXPECT_GE(plans.size(), 32u) << "enough chunks for many processes: " << runs << " runs";
        }
    }
}

#if defined(PONDLIGHT_SIM_EXE) && defined(PONDLIGHT_EXE)

// Plays 40 real runs and takes the simulator's own tally of thrown items per phase, where worst_z
// is the largest deviation it reports for that mix.
TEST(Simulator, ThrownMixesMatchThePhasesPercentages)
{
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("pondlight-sim-test-" + std::to_string(::getpid()));
    // A failed ASSERT leaves a test before its clean-up at the end, so a folder from an earlier
    // process with the same id may still be here.
    std::filesystem::remove_all(out);
    const ProgramResult result =
        RunProgram(PONDLIGHT_SIM_EXE, {"--runs", "40", "--jobs", "2", "--skill", "0.75", "--seed", "3", "--out",
                                       out.string(), "--pondlight", PONDLIGHT_EXE});
    ASSERT_EQ(result.status, 0) << result.out;
    for (const char* file : {"runs.csv", "runs.json", "report.html"})
        EXPECT_TRUE(std::filesystem::exists(out / file)) << file;

    std::ifstream json(out / "runs.json");
    // A missing or broken file makes parse throw, and at() throws on a missing key; googletest
    // reports either as a failure of this test.
    const nlohmann::json results = nlohmann::json::parse(json);
    EXPECT_EQ(results.at("runs").size(), 40u);
    EXPECT_TRUE(results.at("failures").empty());
    // Counted so that the loop cannot pass by skipping every phase as too small.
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

// Both rounds use the same runs, skill and seed; only the number of jobs and the output folder
// differ. Chunks may finish in another order with two processes, and that must not show in the
// CSV.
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
    // Newlines are counted, so the last row must end in one too. This also keeps two empty files
    // from passing as equal below.
    EXPECT_EQ(std::count(csv[0].begin(), csv[0].end(), '\n'), 31) << "a header and thirty runs";
    EXPECT_EQ(csv[0], csv[1]);
}

TEST(Simulator, SeveralSkillsPlayTheSameSeedsAndAreComparedSideBySide)
{
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("pondlight-sim-skills-" + std::to_string(::getpid()));
    // A sibling of the first folder rather than a folder inside it, so the two simulator calls
    // never write to the same place.
    const std::filesystem::path alone = out.string() + "-alone";
    std::filesystem::remove_all(out);
    std::filesystem::remove_all(alone);
    const ProgramResult result =
        RunProgram(PONDLIGHT_SIM_EXE, {"--runs", "12", "--jobs", "4", "--skill", "0.3,1", "--seed", "4", "--out",
                                       out.string(), "--pondlight", PONDLIGHT_EXE});
    ASSERT_EQ(result.status, 0) << result.out;
    for (const char* folder : {"skill-0.30", "skill-1.00"})
        for (const char* file : {"runs.csv", "runs.json", "report.html"})
            EXPECT_TRUE(std::filesystem::exists(out / folder / file)) << folder << "/" << file;

    // A skill's own runs are those it plays alone with the same seed.
    ASSERT_EQ(RunProgram(PONDLIGHT_SIM_EXE, {"--runs", "12", "--jobs", "2", "--skill", "1", "--seed", "4", "--out",
                                             alone.string(), "--pondlight", PONDLIGHT_EXE})
                  .status,
              0);
    std::stringstream together, single;
    together << std::ifstream(out / "skill-1.00" / "runs.csv").rdbuf();
    single << std::ifstream(alone / "runs.csv").rdbuf();
    // The whole CSV must match, although the first call had four jobs and a second skill to play
    // and this one has two jobs and one skill.
    EXPECT_EQ(together.str(), single.str());

    std::ifstream json(out / "skills.json");
    const nlohmann::json skills = nlohmann::json::parse(json).at("skills");
    ASSERT_EQ(skills.size(), 2u);
    // The entries follow the order of --skill, so index 0 is 0.3 and index 1 is 1.
    EXPECT_EQ(skills[0].at("skill").get<double>(), 0.3);
    EXPECT_EQ(skills[1].at("runs").get<int>(), 12);
    EXPECT_LT(skills[0].at("mean_score").get<double>(), skills[1].at("mean_score").get<double>())
        << "the sharper player scores more on the same seeds";
    EXPECT_LT(skills[0].at("mean_seconds").get<double>(), skills[1].at("mean_seconds").get<double>());

    std::stringstream report;
    report << std::ifstream(out / "report.html").rdbuf();
    for (const char* part :
         {"Score spread", "How long runs last", "Flowers per run", "Phase reached", "Phase the run ended in",
          "By phase", "href=\"skill-0.30/report.html\"", "href=\"skill-1.00/report.html\""})
        EXPECT_NE(report.str().find(part), std::string::npos) << part;
    // Only links that begin with http are ruled out; the relative links to each skill's own report
    // were required just above.
    for (const char* outside : {"src=\"http", "href=\"http", "<script", "@import"})
        EXPECT_EQ(report.str().find(outside), std::string::npos) << "self-contained: " << outside;
    std::filesystem::remove_all(out);
    std::filesystem::remove_all(alone);
}

#endif

} // namespace
} // namespace BotTest
