// The bot playing the real game in the real program: the same seed gives the same runs, and its skill spreads the
// scores as players' spread.

#include "ProgramOutput.h"

#include "sim/SimRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include <unistd.h>

namespace BotTest {
namespace {

#ifdef PONDLIGHT_EXE

// Runs the program to its end and returns its stdout cut into lines, which the tests below take as
// one line per run and then the summary. A bad status is reported with EXPECT, so the caller still
// gets whatever was printed. An empty `size` leaves --size off the command.
std::vector<std::string> BotLines(std::uint64_t seed, double skill, int runs, bool json,
                                  const std::string& size = std::string())
{
    // std::to_string writes a double with six decimals, so a skill of 0.75 is passed as
    // "0.750000".
    std::vector<std::string> arguments = {
        "--headless",        "--bot", "--seed", std::to_string(seed), "--skill", std::to_string(skill), "--runs",
        std::to_string(runs)};
    if (json)
        arguments.push_back("--json");
    if (!size.empty())
        arguments.insert(arguments.end(), {"--size", size});
    const ProgramResult result = RunProgram(PONDLIGHT_EXE, arguments);
    EXPECT_EQ(result.status, 0) << result.out;
    return Lines(result.out);
}

// Gathers the scores of all seeds into one list. A line that ParseRunLine does not accept is
// passed over without a word, which is how the summary drops out; a run line that failed to parse
// would vanish the same way, so callers check the count.
std::vector<int> Scores(const std::vector<std::uint64_t>& seeds, double skill, int runsPerSeed)
{
    std::vector<int> scores;
    for (std::uint64_t seed : seeds) {
        for (const std::string& line : BotLines(seed, skill, runsPerSeed, true)) {
            if (std::optional<PondlightSim::SimRun> run = PondlightSim::ParseRunLine(line))
                scores.push_back(run->score);
        }
    }
    return scores;
}

// Takes its own copy because it sorts. The list must not be empty: for n = 0 the index n / 2 - 1
// would wrap around.
double Median(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Dividing by 2.0 keeps the half: 3, 8, 9, 20 gives (8 + 9) / 2.0 = 8.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

TEST(BotPlay, TheSameSeedsGiveTheSameLinesTwice)
{
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const std::vector<std::string> first = BotLines(seed, 0.75, 4, false);
        const std::vector<std::string> second = BotLines(seed, 0.75, 4, false);
        // Has to be an ASSERT, since first[0] and first[4] are read below.
        ASSERT_EQ(first.size(), 5u) << "four runs and the summary";
        EXPECT_EQ(first, second) << "seed " << seed;
        EXPECT_EQ(first[0].rfind("run 1: score ", 0), 0u) << first[0];
        EXPECT_EQ(first[4].rfind("summary: 4 runs", 0), 0u) << first[4];
    }
    // Another seed plays another game.
    EXPECT_NE(BotLines(1, 0.75, 4, false), BotLines(4, 0.75, 4, false));
}

TEST(BotPlay, TheRunLinesAreTheSameWithAndWithoutARenderer)
{
    // Drawn off-screen (a renderer attached for the whole session, a small picture every two seconds), the
    // game must play exactly as headless: only pictures may differ.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pondlight-bot-drawn-" + std::to_string(::getpid()));
    for (std::uint64_t seed : {1u, 5u, 9u}) {
        const std::vector<std::string> headless = BotLines(seed, 0.75, 3, false);
        const ProgramResult drawn = RunProgram(
            PONDLIGHT_EXE, {"--bot", "--seed", std::to_string(seed), "--skill", std::to_string(0.75), "--runs", "3",
                            "--screenshots", folder.string(), "--every", "2", "--at", "86400", "--scale", "0.1"});
        EXPECT_EQ(drawn.status, 0) << drawn.out;
        // stdout holds the bot's lines alone; the pictures' summary goes to stderr.
        EXPECT_EQ(drawn.err.rfind("pondlight: ", 0), 0u) << "pictures were drawn: " << drawn.err;
        EXPECT_NE(drawn.err.find(" pictures after "), std::string::npos) << drawn.err;
        ASSERT_EQ(headless.size(), 4u);
        // Compares the summary too: three run lines and one more make the four lines.
        EXPECT_EQ(Lines(drawn.out), headless) << "seed " << seed;
        // With an error code, a folder that cannot be removed does not throw and so does not fail
        // the test. Removing it inside the loop gives each seed a folder without the pictures of
        // the seed before.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

TEST(BotPlay, ADenserScreenOfTheSameShapePlaysTheSameRuns)
{
    // The same points and the same physics: only the drawing scale and the picture set differ.
    const std::vector<std::string> phone = BotLines(3, 0.75, 6, true, "720x1280");
    // Twice 720x1280; the next size is 1.5 times it, so all three are 9:16. The JSON lines are
    // compared as text, summary included.
    EXPECT_EQ(BotLines(3, 0.75, 6, true, "1440x2560"), phone);
    EXPECT_EQ(BotLines(3, 0.75, 6, true, "1080x1920"), phone);
}

TEST(BotPlay, JsonLinesCarryTheWholeRun)
{
    const std::vector<std::string> lines = BotLines(2, 0.75, 3, true);
    ASSERT_EQ(lines.size(), 4u);
    int thrown = 0;
    for (int i = 0; i < 3; ++i) {
        const std::optional<PondlightSim::SimRun> run = PondlightSim::ParseRunLine(lines[i]);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(run) << lines[i];
        // Runs are numbered from 1, in the order they are printed.
        EXPECT_EQ(run->runInChunk, i + 1);
        EXPECT_TRUE(run->endedBy == "fire ball" || run->endedBy == "ring dropped") << run->endedBy;
        ASSERT_FALSE(run->phases.empty());
        EXPECT_EQ(run->phases.front(), "Easy") << "every run starts easy";
        EXPECT_GT(run->seconds, 0.0);
        for (const auto& phase : run->thrown)
            thrown += std::accumulate(phase.begin(), phase.end(), 0);
    }
    // The sum covers all phases of all three runs, so a single run in which nothing was thrown
    // would still pass.
    EXPECT_GT(thrown, 0);
    EXPECT_NE(lines[3].find("\"summary\""), std::string::npos);
}

// Three seeds with seven runs each give 21 scores per skill, so the median is the eleventh in
// order and a few odd runs do not decide the outcome.
TEST(BotPlay, TopSkillScoresAboveFiftyAndTheLowestBelowTen)
{
    const std::vector<int> top = Scores({1, 2, 3}, 1.0, 7);
    const std::vector<int> lowest = Scores({1, 2, 3}, 0.0, 7);
    // Catches run lines that were lost or did not parse, and keeps Median from getting an empty
    // list.
    ASSERT_EQ(top.size(), 21u);
    ASSERT_EQ(lowest.size(), 21u);
    EXPECT_GT(Median(top), 50.0);
    EXPECT_LT(Median(lowest), 10.0);
    // Scores spread rather than sit on one value.
    EXPECT_LT(*std::min_element(top.begin(), top.end()), *std::max_element(top.begin(), top.end()));
}

TEST(BotPlay, SecondsStopTheSessionAtThatGameTime)
{
    // No --runs is given, so the number of runs is not known beforehand and is taken from the
    // output below.
    const ProgramResult result =
        RunProgram(PONDLIGHT_EXE, {"--headless", "--bot", "--seed", "6", "--skill", "0.5", "--seconds", "120"});
    ASSERT_EQ(result.status, 0);
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_FALSE(lines.empty());
    const std::string& summary = lines.back();
    EXPECT_NE(summary.find("120.0 s of game time"), std::string::npos) << summary;
    // Every line but the last counts as a run: with five lines the summary must say "summary: 4
    // runs".
    EXPECT_NE(summary.find("summary: " + std::to_string(lines.size() - 1) + " runs"), std::string::npos) << summary;
}

#endif

} // namespace
} // namespace BotTest
