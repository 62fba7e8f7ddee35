// The game as a program on a damaged profile file: the file is kept aside byte for byte, one line on stderr
// says so, and the runs played from then on are saved and survive a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "BotProcess.h"
#include "ProgramOutput.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace {

#ifdef PONDLIGHT_EXE

using namespace BotTest;
namespace fs = std::filesystem;

// rfind with position 0 matches only at the start of the name, so this is a "starts with" test;
// what follows the prefix is not checked. The entries come in no particular order.
std::vector<fs::path> DamagedFilesIn(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("mainCharacter.xml.damaged-", 0) == 0)
            found.push_back(entry.path());
    return found;
}

// Plays two runs on a broken profile, checks the message, the log, the file kept aside and the
// saved score, then starts the program again on the same folder. The order matters: the second
// start must find what the first one left.
TEST(DamagedProfileProgram, IsKeptAsideWithOneLineAndALaterRunsBestScoreSurvivesARestart)
{
    const testsupport::TemporaryFolder temporary("damaged-program");
    const fs::path profile = testsupport::SaveFileIn(temporary.path());
    // The text breaks off inside an attribute's value, with neither the quote nor the tag closed,
    // so it is not well-formed XML.
    const std::string damaged = "<MainCharacter bestScore=\"900\" followerNum=\"4";
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the program starts.
    std::ofstream(profile, std::ios::binary) << damaged;

    const ProgramResult played =
        RunProgram(PONDLIGHT_EXE, {"--headless", "--bot", "--seed", "6", "--runs", "2", "--data-dir",
                                   temporary.path().string(), "--language", "en"});
    ASSERT_TRUE(WIFEXITED(played.status));
    EXPECT_EQ(WEXITSTATUS(played.status), 0);
    const std::vector<std::string> lines = Lines(played.err);
    ASSERT_EQ(lines.size(), 1u) << played.err;
    EXPECT_EQ(lines[0].rfind("pondlight: mainCharacter.xml is not well-formed XML (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("kept aside as mainCharacter.xml.damaged-"), std::string::npos) << lines[0];

    std::ifstream logFile(temporary.path() / "pondlight.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    const std::vector<std::string> logged = Lines(log);
    // The log holds the message without the "pondlight: " that stderr puts before it, and exactly
    // once.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), lines[0].substr(std::string("pondlight: ").size())), 1)
        << "the log has the line too:\n"
        << log;

    const std::vector<fs::path> aside = DamagedFilesIn(temporary.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);

    // Lines without a score count as -1 and leave the maximum alone. If no run line was found,
    // best stays -1 and the ASSERT below stops the test.
    int best = -1;
    for (const std::string& line : Lines(played.out))
        best = std::max(best, RunScore(line).value_or(-1));
    ASSERT_GT(best, 0);
    EXPECT_EQ(testsupport::SavedBestScore(profile), best) << "the runs after the damage are saved";

    // Started without --bot this time, and with the same data folder.
    const ProgramResult restarted =
        RunProgram(PONDLIGHT_EXE, {"--headless", "--frames", "120", "--data-dir", temporary.path().string()});
    ASSERT_TRUE(WIFEXITED(restarted.status));
    EXPECT_EQ(WEXITSTATUS(restarted.status), 0);
    EXPECT_EQ(restarted.err, "") << "nothing more to tell at the next launch";
    EXPECT_EQ(testsupport::SavedBestScore(profile), best) << "the best score survives the restart";
    // Still only the first damaged file: the profile written after the damage was not put aside in
    // its turn.
    EXPECT_EQ(DamagedFilesIn(temporary.path()).size(), 1u);
}

#endif

} // namespace
