// The game as a program, told to stop by a signal (a terminal closed, Ctrl-C, a session ending): what was won
// before the signal must reach the profile file, as when the player leaves the game.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace {

#ifdef PONDLIGHT_EXE

int BestScoreIn(const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("MainCharacter"))
        return -1;
    return document.FirstChildElement("MainCharacter")->IntAttribute("bestScore", -1);
}

class ShutdownSignal : public testing::TestWithParam<int> {};

TEST_P(ShutdownSignal, SavesThePlayBeforeTheSignalAndExitsWithItsCode)
{
    const int signal = GetParam();
    const testsupport::TemporaryFolder temporary("signal");
    const std::filesystem::path& folder = temporary.path();
    const std::string profile = testsupport::SaveFileIn(folder).string();

    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        std::freopen("/dev/null", "w", stderr);
        ::execl(PONDLIGHT_EXE, PONDLIGHT_EXE, "--headless", "--bot", "--seed", "6", "--seconds", "1000000",
                "--data-dir", folder.c_str(), "--language", "en", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);
    // The bot prints a line at the end of each run: after the first, there is a best score to save.
    std::string line;
    char c = 0;
    while (::read(output[0], &c, 1) == 1 && c != '\n')
        line += c;
    const int bestBeforeTheSignal = BestScoreIn(profile);
    ASSERT_EQ(::kill(game, signal), 0);
    EXPECT_FALSE(line.empty()) << "the bot ended no run";
    EXPECT_EQ(bestBeforeTheSignal, 0) << "the end of a run does not save by itself";
    // Whatever else it prints must not block it.
    while (::read(output[0], &c, 1) == 1) {
    }
    ::close(output[0]);

    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_GT(BestScoreIn(profile), 0) << "the runs played before the signal are in the file";
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

#endif

} // namespace
