// The game as a program, told to stop by a signal (a terminal closed, Ctrl-C, a session ending): what was won
// before the signal must reach the profile file, as when the player leaves the game.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

namespace {

#ifdef PONDLIGHT_EXE

int BestScoreIn(const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement("MainCharacter"))
        return -1;
    return document.FirstChildElement("MainCharacter")->IntAttribute("bestScore", -1);
}

class ShutdownSignal : public testing::TestWithParam<int>
{
};

TEST_P(ShutdownSignal, SavesThePlayBeforeTheSignalAndExitsWithItsCode)
{
    const int signal = GetParam();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pondlight-signal-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string profile = (folder / "mainCharacter.xml").string();

    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execl(PONDLIGHT_EXE, PONDLIGHT_EXE, "--headless", "--bot", "--seed", "6", "--seconds", "1000000",
                "--data-dir", folder.c_str(), "--language", "en", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The launch writes the first file; then the bot plays a few runs, as fast as it can.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (BestScoreIn(profile) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(BestScoreIn(profile), 0) << "the first launch's file";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(::kill(game, signal), 0);

    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_GT(BestScoreIn(profile), 0) << "the runs played before the signal are in the file";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

#endif

} // namespace
