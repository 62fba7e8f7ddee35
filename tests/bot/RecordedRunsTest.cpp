// The runs the game plays for a seed are part of what it is: these outputs were recorded from the program and must
// come out byte for byte the same, whatever is rearranged inside. A change that means to alter play records them
// again (see the README's "Recorded runs").

#include "ProgramOutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace BotTest {
namespace {

#if defined(PONDLIGHT_EXE) && defined(PONDLIGHT_SIM_EXE)

std::string Recorded(const std::string& name)
{
    std::ifstream in(std::filesystem::path(PONDLIGHT_SOURCE_DIR) / "tests/bot/recorded" / name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct BotRecording {
    const char* seed;
    const char* skill;
};

class RecordedBotRunsTest : public ::testing::TestWithParam<BotRecording> {};

TEST_P(RecordedBotRunsTest, TwelveRunsPrintTheRecordedLines)
{
    const BotRecording& recording = GetParam();
    const ProgramResult result = RunProgram(
        PONDLIGHT_EXE, {"--headless", "--bot", "--seed", recording.seed, "--skill", recording.skill, "--runs", "12"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.out, Recorded(std::string("bot-seed") + recording.seed + "-skill" + recording.skill + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordedBotRunsTest,
                         ::testing::Values(BotRecording{"1", "1"}, BotRecording{"2", "0.5"}, BotRecording{"7", "0.25"},
                                           BotRecording{"11", "0.75"}));

TEST(RecordedSimulatorTest, SixtyRunsWriteTheRecordedTable)
{
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("pondlight-recorded-sim-" + std::to_string(::getpid()));
    const ProgramResult result =
        RunProgram(PONDLIGHT_SIM_EXE, {"--runs", "60", "--jobs", "3", "--seed", "5", "--skill", "0.75", "--out",
                                       out.string(), "--pondlight", PONDLIGHT_EXE});
    ASSERT_EQ(result.status, 0);
    std::ifstream in(out / "runs.csv", std::ios::binary);
    std::ostringstream table;
    table << in.rdbuf();
    EXPECT_EQ(table.str(), Recorded("sim-seed5-skill0.75-runs60.csv"));
    std::filesystem::remove_all(out);
}

#endif

} // namespace
} // namespace BotTest
