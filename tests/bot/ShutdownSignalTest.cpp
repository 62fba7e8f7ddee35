// The game as a program, told to stop by a signal (a terminal closed, Ctrl-C, a session ending): what was won
// before the signal must reach the profile file, as when the player leaves the game, and the exit code names the
// signal.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BotProcess.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace {

#ifdef PONDLIGHT_EXE

using namespace BotTest;

/// True while the process waits inside a write to its standard output (a full pipe); false while it runs or
/// waits for anything else; nothing when the system does not tell.
std::optional<bool> IsWaitingToPrint(pid_t process)
{
    std::ifstream file("/proc/" + std::to_string(process) + "/syscall");
    std::string state;
    if (!std::getline(file, state))
        return std::nullopt;
    long number = -1;
    unsigned long descriptor = 0;
    return std::sscanf(state.c_str(), "%ld %lx", &number, &descriptor) == 2 && number == SYS_write &&
           descriptor == STDOUT_FILENO;
}

class ShutdownSignal : public testing::TestWithParam<int> {};

TEST_P(ShutdownSignal, SavesThePlayBeforeTheSignalAndExitsWithItsCode)
{
    const int signal = GetParam();
    const testsupport::TemporaryFolder temporary("signal");
    const std::filesystem::path profile = testsupport::SaveFileIn(temporary.path());
    int output = -1;
    const pid_t game = StartBot(PONDLIGHT_EXE, temporary.path(), output);
    ASSERT_GE(game, 0);
    // The one page the bot leaves with a save is the daily luck wheel, before its second run. A later run that
    // beats every run before it is won but not in the file until the shut-down, however far the game has
    // played on by the time this test looks.
    std::optional<int> unsaved;
    int runs = 0, bestEarlier = -1;
    for (std::string line; !unsaved && ReadLine(output, line);) {
        const std::optional<int> score = RunScore(line);
        if (!score)
            continue;
        if (++runs >= 2 && *score > bestEarlier)
            unsaved = score;
        bestEarlier = std::max(bestEarlier, *score);
    }
    const int bestBeforeTheSignal = testsupport::SavedBestScore(profile);
    ASSERT_EQ(::kill(game, signal), 0);
    // Whatever else it prints must not block it.
    for (std::string line; ReadLine(output, line);) {
    }
    ::close(output);

    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(unsaved) << "no run after the first beat the runs before it";
    EXPECT_LT(bestBeforeTheSignal, *unsaved) << "the end of a run does not save by itself";
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_GE(testsupport::SavedBestScore(profile), *unsaved) << "the runs played before the signal are in the file";
}

TEST_P(ShutdownSignal, ALineBeingPrintedWhenTheSignalComesIsPrintedWhole)
{
    const int signal = GetParam();
    const testsupport::TemporaryFolder temporary("signal-line");
    int output = -1;
    const pid_t game = StartBot(PONDLIGHT_EXE, temporary.path(), output);
    ASSERT_GE(game, 0);
    // Nobody reads yet: once the pipe is full the bot waits inside the write of a line, and stays there.
    int status = 0;
    std::optional<bool> waiting;
    while (!(waiting = IsWaitingToPrint(game)).value_or(true) && ::waitpid(game, &status, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(::kill(game, signal), 0);
    if (!waiting) {
        ::close(output);
        ::waitpid(game, &status, 0);
        GTEST_SKIP() << "/proc does not show what the game waits for";
    }
    std::vector<std::string> lines;
    for (std::string line; ReadLine(output, line);)
        lines.push_back(line);
    ::close(output);
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

    ASSERT_GE(lines.size(), 2u);
    int runs = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        int index = 0;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "run %d:", &index), 1) << lines[i];
        EXPECT_EQ(index, ++runs) << "a run's line went missing before " << lines[i];
    }
    EXPECT_EQ(lines.back().rfind("summary: " + std::to_string(runs) + " runs,", 0), 0u)
        << "after " << runs << " run lines: " << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

#endif

} // namespace
