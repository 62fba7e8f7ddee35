// Two games on one data folder would each keep their own copy of the profile, and the last to save would win:
// the second is refused in one line, with exit code 3, before it writes anything, and the first plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "BotProcess.h"
#include "ProgramOutput.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace {

#ifdef PONDLIGHT_EXE

using namespace BotTest;
namespace fs = std::filesystem;

/// Every entry of the folder with its bytes and its time of change.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        entries[entry.path().filename().string()] =
            bytes + "@" + std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
    }
    return entries;
}

/// Reads the bot's lines until `runs` more runs have ended; the best score among them goes into `best`.
void ReadRuns(int output, int runs, int& best)
{
    for (std::string line; runs > 0 && ReadLine(output, line);) {
        if (const std::optional<int> score = RunScore(line)) {
            best = std::max(best, *score);
            --runs;
        }
    }
}

int WaitFor(pid_t process)
{
    int status = 0;
    ::waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(OneGamePerFolder, ASecondGameIsRefusedInOneLineWritesNothingAndTheFirstKeepsItsProgress)
{
    const testsupport::TemporaryFolder temporary("one-game");
    const fs::path folder = temporary.path() / "data";
    fs::create_directory(folder);
    int output = -1;
    const pid_t first = StartBot(PONDLIGHT_EXE, folder, output);
    ASSERT_GE(first, 0);
    int best = -1;
    ReadRuns(output, 2, best); // it plays: its profile and its lock are there
    // Held still, so that nothing it saves now can pass for the second game's doing.
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    const auto before = Snapshot(folder);
    ASSERT_TRUE(before.contains("mainCharacter.xml"));

    const std::vector<std::vector<std::string>> secondGames = {
        {"--headless", "--frames", "120", "--data-dir", folder.string()},
        {"--headless", "--bot", "--runs", "1", "--data-dir", folder.string() + "/"},
        {"--screenshot", (temporary.path() / "shot.png").string(), "--at", "1", "--data-dir", folder.string()},
    };
    for (const std::vector<std::string>& arguments : secondGames) {
        SCOPED_TRACE(arguments[1]);
        const ProgramResult second = RunProgram(PONDLIGHT_EXE, arguments);
        ASSERT_TRUE(WIFEXITED(second.status));
        EXPECT_EQ(WEXITSTATUS(second.status), 3);
        EXPECT_EQ(second.out, "");
        const std::vector<std::string> lines = Lines(second.err);
        ASSERT_EQ(lines.size(), 1u) << second.err;
        EXPECT_EQ(lines[0].rfind("pondlight: another game is playing on the data folder ", 0), 0u) << lines[0];
        EXPECT_EQ(Snapshot(folder), before) << "the second game wrote nothing";
    }
    EXPECT_FALSE(fs::exists(temporary.path() / "shot.png"));

    ASSERT_EQ(::kill(first, SIGCONT), 0);
    ReadRuns(output, 1, best);
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    for (std::string line; ReadLine(output, line);)
        if (const std::optional<int> score = RunScore(line))
            best = std::max(best, *score);
    ::close(output);
    EXPECT_EQ(WaitFor(first), 128 + SIGTERM);
    EXPECT_GT(best, 0);
    EXPECT_GE(testsupport::SavedBestScore(testsupport::SaveFileIn(folder)), best)
        << "the first game's runs are in the file";
}

TEST(OneGamePerFolder, AGameThatIsKilledLeavesNoLockBehind)
{
    const testsupport::TemporaryFolder temporary("killed-game");
    int output = -1;
    const pid_t first = StartBot(PONDLIGHT_EXE, temporary.path(), output);
    ASSERT_GE(first, 0);
    int best = -1;
    ReadRuns(output, 1, best);
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    ::close(output);
    EXPECT_EQ(WaitFor(first), 128 + SIGKILL);

    const ProgramResult next =
        RunProgram(PONDLIGHT_EXE, {"--headless", "--frames", "60", "--data-dir", temporary.path().string()});
    ASSERT_TRUE(WIFEXITED(next.status));
    EXPECT_EQ(WEXITSTATUS(next.status), 0) << next.err;
    EXPECT_EQ(next.err, "");
}

#endif

} // namespace
