// The window's log file and the desktop's browser: where the game's lines go instead of the terminal.

#include "process/LogFile.h"
#include "process/Browser.h"

#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::desktop {

namespace {

namespace fs = std::filesystem;

// Reads the whole file as one string. A file that isn't there gives an empty string rather than an
// error, and the browser test's waiting loop depends on that.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LogFileTest : public testing::Test {
protected:
    std::string Folder() const { return m_temporary.slashed(); }

    // Must stay declared before m_folder: members are initialised in declaration order, and
    // m_folder takes its path from this one.
    testsupport::TemporaryFolder m_temporary{"log"};
    fs::path m_folder = m_temporary.path();
};

TEST_F(LogFileTest, TheGamesLinesGoToTheFileAndNotToTheTerminal)
{
    // Capturing starts before the LogFile is built and is read after it is gone, so whatever its
    // constructor or destructor printed would count too.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // engine::log is given no reference to this object: building it is what sends the engine's
        // lines to the file. The block ends its life before the file is read back.
        LogFile log(Folder(), false);
        engine::log("a line of the game");
        engine::logError("an error of the game");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadAll(m_folder / LogFile::kFileName), "a line of the game\nan error of the game\n");
}

TEST_F(LogFileTest, VerboseAlsoPrintsThemOnStderr)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        LogFile log(Folder(), true);
        engine::log("seen twice");
        engine::logError("an error seen twice");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "stdout is the mode's own";
    // Verbose copies both kinds of line to stderr, plain and error alike, in the order they were
    // logged and with the same text as in the file.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "seen twice\nan error seen twice\n");
    EXPECT_EQ(ReadAll(m_folder / LogFile::kFileName), "seen twice\nan error seen twice\n");
}

TEST_F(LogFileTest, WithoutAFolderNothingIsWrittenAndOnlyVerbosePrints)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        // No folder means no file, so Path() is empty. Without verbose as well, the lines have no
        // destination at all.
        LogFile log(std::nullopt, false);
        EXPECT_EQ(log.Path(), "");
        EXPECT_FALSE(engine::isLogLevelWanted(engine::LogLevel::Info)) << "lines nobody keeps are not formatted";
        engine::log("kept by nobody");
        engine::logError("an error kept by nobody");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Reading the captured text also ended the capture, so the second case needs one of its own.
    testing::internal::CaptureStderr();
    {
        LogFile log(std::nullopt, true);
        engine::log("printed alone");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "printed alone\n");
    EXPECT_TRUE(fs::is_empty(m_folder));
}

TEST_F(LogFileTest, WhatALibraryPrintedGoesToTheLogAndOurOwnLinesBackToTheTerminal)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        LogFile log(Folder(), false);
        // The first argument names the call the lines came from and becomes their prefix in the
        // file. A line that starts with "pondlight: " is told apart: it goes to stderr as it
        // stands and stays out of the file.
        LogLibraryLines("SDL_Init", {"error: XDG_RUNTIME_DIR is invalid or not set in the environment.",
                                     "pondlight: no window: no display"});
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "pondlight: no window: no display\n");
    EXPECT_EQ(ReadAll(m_folder / LogFile::kFileName),
              "SDL_Init: error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n");
}

TEST_F(LogFileTest, AFullFileMakesWayForANewOneAndOnlyOneOldOneIsKept)
{
    // Each logged line takes 41 bytes, 40 letters and a newline, so the ten of them make 410
    // against a limit of 100.
    const std::string line(40, 'x');
    {
        LogFile log(Folder(), false, 100);
        for (int i = 0; i < 10; ++i)
            engine::log("%s", line.c_str());
    }
    // The limit may be passed by one line at most: 100 + 41 = 141 bytes.
    EXPECT_LE(fs::file_size(m_folder / LogFile::kFileName), 100u + line.size() + 1);
    EXPECT_TRUE(fs::exists(m_folder / (std::string(LogFile::kFileName) + ".1")));
    // Exactly two entries, the current file and the ".1" one. If no file holds more than 141
    // bytes, 410 bytes need at least three, so an older ".1" must have been replaced on the way.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator{}), 2);

    // A file left too large by an earlier run is put aside when the next one starts.
    {
        // The unnamed stream closes at the end of this statement, so all 301 bytes are on disk
        // before the next LogFile looks at the size.
        std::ofstream(m_folder / LogFile::kFileName) << std::string(300, 'y') << "\n";
    }
    {
        LogFile log(Folder(), false, 100);
        engine::log("fresh");
    }
    EXPECT_EQ(ReadAll(m_folder / LogFile::kFileName), "fresh\n");
    // 300 letters and the newline. The size also shows that the ".1" left by the first half of the
    // test was replaced.
    EXPECT_EQ(fs::file_size(m_folder / (std::string(LogFile::kFileName) + ".1")), 301u);
}

TEST_F(LogFileTest, AnAddressGoesToTheDesktopsOpenerOrOneLineSaysThereIsNone)
{
    // Copied into a string because setenv below may change what getenv's pointer refers to. The
    // null check matters: a std::string can't be built from a null pointer.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const fs::path opener = m_folder / "xdg-open";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\necho \"$1\" > '" << (m_folder / "opened").string() << "'\necho 'opener noise' >&2\n";
    }
    // A file made by a stream has no execute permission, and without it the script couldn't be
    // started.
    fs::permissions(opener, fs::perms::owner_all);
    ::setenv("PATH", m_folder.c_str(), 1);
    {
        engine::LogCapture lines;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(OpenInBrowser("https://example.org/pondlight"));
        // The opener runs on its own: wait for it.
        for (int i = 0; i < 200 && ReadAll(m_folder / "opened").empty(); ++i)
            ::usleep(10000);
        // The wait lasts at most 200 times 10 ms, about two seconds. It looks for content rather
        // than for the file, because the shell creates "opened" empty before echo fills it.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(ReadAll(m_folder / "opened"), "https://example.org/pondlight\n");
    }
    // PATH still names this folder alone, so without the script no opener can be found.
    fs::remove(opener);
    {
        engine::LogCapture lines;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(OpenInBrowser("https://example.org/pondlight"));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "stdout is the mode's own";
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "pondlight: no browser to open https://example.org/pondlight\n");
    }
    ::setenv("PATH", path.c_str(), 1);
}

} // namespace

} // namespace platform::desktop
