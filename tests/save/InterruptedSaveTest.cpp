#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "SaveFolder.h"

using namespace Bramblewick;

namespace {

// As many as fit the largest profile a launch reads (1 MiB).
constexpr int kFillerElements = 15000;

/// Saves for ever, every save with all numbers equal to its count, and reports each finished save on `out`.
[[noreturn]] void SaveForEver(int out, int firstCount)
{
    for (int count = firstCount;; ++count) {
        MainCharacter* profile = MainCharacter::Singleton();
        profile->setBestScore(count);
        profile->setFlowerNum(count);
        profile->setLoveStatusCorvane(static_cast<unsigned>(count));
        profile->setSceneIndex(static_cast<unsigned>(count));
        SaveGameLogic::Singleton()->SaveData();
        const char done = 1;
        if (::write(out, &done, 1) != 1)
            ::_exit(1);
    }
}

/// The file parses, has every element it started with, and its numbers come from one single save.
void ExpectWholeFile(const std::string& path, int& count)
{
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* root = document.FirstChildElement("MainCharacter");
    ASSERT_NE(root, nullptr);
    count = root->IntAttribute("bestScore", -1);
    EXPECT_EQ(root->IntAttribute("followerNum", -2), count);
    EXPECT_EQ(root->IntAttribute("loveStatusCorvane", -3), count);
    EXPECT_EQ(root->IntAttribute("seceneIndex", -4), count);
    int fillers = 0;
    for (const tinyxml2::XMLElement* e = document.FirstChildElement("Filler"); e; e = e->NextSiblingElement("Filler"))
        ++fillers;
    EXPECT_EQ(fillers, kFillerElements);
}

/// Temporary files of the profile in the folder now.
int TemporaryFiles(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        long pid = 0;
        count += IsTemporaryFileName(entry.path().filename().string(), "mainCharacter.xml", pid) ? 1 : 0;
    }
    return count;
}

} // namespace

// PONDLIGHT_KILL_ROUNDS=N kills N saves instead of the default few (the README's figures come from 400).
TEST(SaveGameLogic, AnInterruptedSaveLeavesTheOldOrTheNewFileNeverADamagedOne)
{
    SaveFolder folder;
    // Other content is kept by every save; a large file makes each save long, so kills land inside writes.
    std::string contents = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter/>\n";
    for (int i = 0; i < kFillerElements; ++i)
        contents += "<Filler index=\"" + std::to_string(i) + "\" text=\"the heron throws rings at dawn\"/>\n";
    folder.writeFile(contents);
    SaveGameLogic::Singleton()->InitData();

    // Each round lets a child save over and over, waits for one finished save, and kills the child a
    // different fraction of a save's duration later, so the kills spread over loading, printing and writing.
    const char* rounds = std::getenv("PONDLIGHT_KILL_ROUNDS");
    const int kRounds = rounds && *rounds ? std::atoi(rounds) : 24;
    int lastCount = 0;
    int leftAtKills = 0;
    int mostAtOnce = 0;
    for (int round = 0; round < kRounds; ++round) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            SaveForEver(channel[1], lastCount + 1);
        }
        ::close(channel[1]);
        char done = 0;
        ASSERT_EQ(::read(channel[0], &done, 1), 1);
        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(channel[0], &done, 1), 1);
        const auto oneSave = std::chrono::steady_clock::now() - started;
        std::this_thread::sleep_for(oneSave * round / kRounds);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(channel[0]);
        EXPECT_TRUE(WIFSIGNALED(status));

        SCOPED_TRACE("round " + std::to_string(round));
        const int before = lastCount;
        ExpectWholeFile(folder.filePath(), lastCount);
        EXPECT_GE(lastCount, before + 2) << "every finished save reached the file";
        // A kill inside a save leaves its temporary file; the next save (the next round's child) removes it.
        const int left = TemporaryFiles(folder.path());
        leftAtKills += left;
        mostAtOnce = std::max(mostAtOnce, left);
        EXPECT_LE(left, 1) << "only the killed save's own temporary file, none of earlier kills";
    }
    folder.relaunch();
    EXPECT_EQ(TemporaryFiles(folder.path()), 0) << "the launch after a kill removes what it left";
    std::cout << kRounds << " saves killed: the file was whole after every kill; " << leftAtKills
              << " kills left a temporary file (at most " << mostAtOnce
              << " at once), none left after the next launch\n";
}
