// A profile file whose text is no profile: kept aside byte for byte under a name of its own, the player told once,
// and a fresh profile saved from then on, whether the damage is found at the launch or by a later save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "SaveFolder.h"
#include "ToldLines.h"
#include "engine/core/Log.h"

using namespace Bramblewick;
namespace fs = std::filesystem;

namespace {

// Cut off inside an attribute's value, with no closing quote and no end of the element, as a
// half-written file would be.
constexpr const char* kDamaged = "<MainCharacter bestScore=\"41\" followerNum=\"3";
constexpr uid_t kNobody = 65534;

MainCharacter& Character()
{
    return *MainCharacter::Singleton();
}

SaveGameLogic& Saver()
{
    return *SaveGameLogic::Singleton();
}

/// "mainCharacter.xml.damaged-" and a local time of 8 and 6 digits, then "-N" for a second one in a second.
bool IsDamagedName(const std::string& name)
{
    // After the prefix come 15 characters: 8 digits, a dash at offset 8, and 6 digits. The length
    // is tested before the dash is looked up, so a short name is never read past its end. What
    // follows the 15, such as "-2", is not looked at.
    const std::string prefix = "mainCharacter.xml.damaged-";
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 15 || name[prefix.size() + 8] != '-')
        return false;
    // The cast matters because isdigit is undefined for negative values, which a plain char may
    // hold.
    for (std::size_t at = prefix.size(); at < prefix.size() + 15; ++at)
        if (at != prefix.size() + 8 && !std::isdigit(static_cast<unsigned char>(name[at])))
            return false;
    return true;
}

} // namespace

TEST(DamagedProfile, FoundAtTheLaunchIsKeptAsideWithOneLineAndTheNextLaunchSaysNothing)
{
    SaveFolder folder;
    folder.writeFile(kDamaged);
    {
        // The inner block ends this capture before the relaunch, so the second one starts empty
        // and shows that the next launch has nothing to tell.
        const ToldLines told;
        engine::LogCapture log;
        Saver().InitData();
        const std::vector<std::string> aside = folder.damagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(IsDamagedName(aside[0])) << aside[0];
        EXPECT_EQ(folder.read(aside[0]), kDamaged);
        ASSERT_EQ(told.lines().size(), 1u);
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with". The reason in the brackets is left open.
        EXPECT_EQ(told.lines()[0].rfind("mainCharacter.xml is not well-formed XML (", 0), 0u) << told.lines()[0];
        EXPECT_NE(told.lines()[0].find("): kept aside as " + aside[0] + "; the game saves a fresh profile from now on"),
                  std::string::npos)
            << told.lines()[0];
        EXPECT_EQ(log.count("kept aside as"), 1) << "the log has the line too";

        Character().setBestScore(12);
        Saver().SaveData();
        EXPECT_EQ(told.lines().size(), 1u) << "a save of the fresh profile says nothing";
    }
    const ToldLines told;
    folder.relaunch();
    EXPECT_EQ(Character().getBestScore(), 12);
    EXPECT_TRUE(told.lines().empty());
    EXPECT_EQ(folder.damagedFiles().size(), 1u);
}

TEST(DamagedProfile, DamagedDuringTheRunTheSaveKeepsItAsideAndSavesWhatWasWon)
{
    SaveFolder folder;
    Saver().InitData();
    Character().setBestScore(60);
    Character().setFlowerNum(25);
    // Another program turns the file to garbage while the game runs.
    const std::string garbage = "\x01\x02 not a profile \xff";
    folder.writeFile(garbage);
    // Set up after InitData(), so the single line expected below can come only from the save.
    const ToldLines told;
    Saver().SaveData();
    const std::vector<std::string> aside = folder.damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder.read(aside[0]), garbage);
    EXPECT_EQ(told.lines().size(), 1u);

    folder.relaunch();
    EXPECT_EQ(Character().getBestScore(), 60) << "the run's best score is in the fresh file";
    EXPECT_EQ(Character().getFlowerNum(), 25);
}

TEST(DamagedProfile, TwoInOneSecondGetNamesOfTheirOwn)
{
    SaveFolder folder;
    folder.writeFile("first");
    Saver().InitData();
    // The launch has set the first file aside, and each save writes a fresh one, which is then
    // damaged again. The three rounds run fast enough to share a second, so a name made from the
    // time alone could overwrite an earlier copy.
    folder.writeFile("second");
    Saver().SaveData();
    folder.writeFile("third");
    Saver().SaveData();
    const std::vector<std::string> aside = folder.damagedFiles();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const std::string& name : aside)
        contents.push_back(folder.read(name));
    // Sorted because the order of the names says nothing certain about which text came first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(DamagedProfile, BehindALinkTheTargetIsKeptAsideBesideItselfAndTheLinkLeadsToTheFreshFile)
{
    SaveFolder folder;
    const std::string synced = folder.linkToSyncedFile(kDamaged);

    Saver().InitData();
    Character().setBestScore(9);
    Saver().SaveData();

    // Saving must go through the link to its target. Putting a new file in the link's place would
    // leave the synced folder without the fresh profile.
    EXPECT_TRUE(fs::is_symlink(folder.filePath()));
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(synced))
        beside.push_back(entry.path().filename().string());
    // Sorting puts "profile.xml" first, as a name comes before any longer name that begins with
    // it.
    std::sort(beside.begin(), beside.end());
    ASSERT_EQ(beside.size(), 2u);
    EXPECT_EQ(beside[0], "profile.xml");
    EXPECT_EQ(beside[1].rfind("profile.xml.damaged-", 0), 0u) << beside[1];
    std::ifstream in(synced + beside[1]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), kDamaged);
    folder.relaunch();
    EXPECT_EQ(Character().getBestScore(), 9);
}

TEST(DamagedProfile, AWellFormedFileTinyxml2RefusesIsDamagedToo)
{
    // A processing instruction after a comment before the root.
    SaveFolder folder;
    // XML allows this order, but the parser does not take it, so what counts as damaged is decided
    // by the parser. The 41 is readable in the text and must still not be loaded: the score is 0.
    const std::string contents = "<!-- profile --><?app v2?><MainCharacter bestScore=\"41\"/>";
    folder.writeFile(contents);
    Saver().InitData();
    const std::vector<std::string> aside = folder.damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder.read(aside[0]), contents);
    EXPECT_EQ(Character().getBestScore(), 0);
}

namespace {

// The child process can answer only through its exit status. A separate code for failing to drop
// rights tells a problem of the machine from a wrong result.
enum ChildCode { kChildOk = 0, kChildWrong = 10, kChildCannotDropRights = 12 };

/// In a folder the game may not change: nothing can be set aside, so nothing is saved over the damaged file.
int LaunchWhereNothingCanBeSetAside()
{
    // Runs in the child, where a failed expectation would not reach the parent's test result, so
    // the outcome is returned as a code. One line must be told for launch and save together, and
    // the score of 50 has to stay in memory though it is not saved.
    const ToldLines told;
    Saver().InitData();
    Character().setBestScore(50);
    Saver().SaveData();
    const bool toldWhy = told.lines().size() == 1 &&
                         told.lines()[0].find("cannot be set aside (Permission denied): the game plays on a fresh "
                                              "profile and will not save over it") != std::string::npos;
    return toldWhy && Character().getBestScore() == 50 ? kChildOk : kChildWrong;
}

} // namespace

TEST(DamagedProfile, ThatCannotBeSetAsideIsLeftAsItIsAndNotSavedOver)
{
    SaveFolder folder;
    folder.writeFile(kDamaged);
    ::chmod(folder.filePath().c_str(), 0666);
    ::chmod(folder.path().c_str(), 0555);
    // Rights given up cannot be taken back, so it happens in a child. The file itself is writable
    // and the folder is not: setting aside must fail while writing over the file would succeed,
    // which is just what must not happen. The group is dropped before the user, because afterwards
    // the right to change it is gone.
    const pid_t child = ::fork();
    if (child == 0) {
        // Permissions do not hold for root: the launch runs as another user.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kChildCannotDropRights);
        ::_exit(LaunchWhereNothingCanBeSetAside());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.path().c_str(), 0700);
    // A child ended by a signal has no exit status to read, so this is checked first. The folder's
    // rights are given back before the checks.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kChildOk);
    EXPECT_EQ(folder.readFile(), kDamaged);
    EXPECT_TRUE(folder.damagedFiles().empty());
}
