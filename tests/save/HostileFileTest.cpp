// The profile file as something else than a plain readable file: unreadable, a link, a FIFO, a folder, huge;
// names planted where the save's temporary file goes; temporary files that killed saves left behind. None may
// cost the player the file, block the launch, or make a save write outside its file.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/AtomicFile.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "SaveFolder.h"
#include "ToldLines.h"
#include "engine/core/Log.h"

using namespace Bramblewick;
namespace fs = std::filesystem;

namespace {

// The score 41 and costume 2 differ from the fresh profile's 0 and 4, so a launch that took values
// from this file shows up as the wrong profile.
constexpr const char* kSavedFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter bestScore=\"41\" "
                                   "followerNum=\"300\" mhShowIndex=\"2\"/>\n";
constexpr const char* kRefusedLine = "will not save over it";
constexpr uid_t kNobody = 65534;

// A failed expectation inside a forked child would not reach the parent's test result, so the
// child reports through its exit code. Each failure has its own number, which tells a wrong
// profile from a missing log line.
enum ChildCode { kChildOk = 0, kChildWrongProfile = 10, kChildNoLogLine = 11, kChildCannotDropRights = 12 };

/// Runs `work` in a forked child that may take at most `seconds`; its exit code, or -signal.
template <class Work>
int InChild(Work work, unsigned seconds = 20)
{
    // The fork gives the child its own copy of the singletons, so whatever the launch and save
    // change in memory stays out of the parent and out of later tests.
    const pid_t child = ::fork();
    // An unhandled SIGALRM ends the process, which turns an endless launch into a result. Leaving
    // through _exit skips the exit handlers and stream buffers inherited from the parent, which
    // would otherwise run or print twice.
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A signal is returned negated so that it cannot be mistaken for one of the child codes: a
    // child returning 11 gives 11, while one stopped by the alarm gives -14 on Linux.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

/// Launches over whatever is there, plays a little and saves; the file must be left as it was found.
int LaunchAndSaveOverARefusedFile()
{
    // Both recorders start before the launch, because the counts at the end cover launch and save
    // together: the refusal must be reported once over the two steps, not once in each.
    engine::LogCapture log;
    const ToldLines told;
    SaveGameLogic::Singleton()->InitData();
    // This has to be read before the score is set below, or the score would no longer tell whether
    // the launch started fresh.
    const bool fresh =
        MainCharacter::Singleton()->getMhShowIndex() == 4 && MainCharacter::Singleton()->getBestScore() == 0;
    // The new score gives the save something to write, so a save that wrongly went ahead would
    // alter the file.
    MainCharacter::Singleton()->setBestScore(50);
    SaveGameLogic::Singleton()->SaveData();
    if (!fresh)
        return kChildWrongProfile;
    // Exactly one told line is accepted, so a second message of any kind fails the child just as a
    // missing one does.
    const bool toldOnce = told.lines().size() == 1 && told.lines()[0].find(kRefusedLine) != std::string::npos;
    return log.count(kRefusedLine) == 1 && toldOnce ? kChildOk : kChildNoLogLine;
}

// Joins the names directly inside the folder, each followed by a space: one file gives
// "mainCharacter.xml " and an empty folder gives an empty string. Sorting is needed because
// directory_iterator promises no order. Subfolders and dangling links are listed by name too, so a
// leftover of any kind changes the text.
std::string Listing(const std::string& folder)
{
    std::string text;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        text += name + " ";
    return text;
}

/// A process id that was just in use and is not any more.
pid_t GonePid()
{
    // The child must be waited for: until then it is a zombie, and its process id still counts as
    // existing.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(HostileProfile, AFileThatExistsButCannotBeReadIsNeitherReplacedNorSavedOver)
{
    SaveFolder folder;
    // The contents are a valid profile, so nothing but the missing permission can be the reason
    // for a refusal.
    folder.writeFile(kSavedFile);
    ::chmod(folder.filePath().c_str(), 0600);
    int result = 0;
    // Replacing a file by renaming another over it needs write permission on the folder, not on
    // the file. In both branches the child has that permission, so the unchanged file shows that
    // the save held back by itself.
    if (::geteuid() == 0) {
        // Permissions do not hold for root: the launch runs as another user, in a folder it may write.
        ::chmod(folder.path().c_str(), 0777);
        result = InChild([] {
            // The group goes first: once setuid has given up root, setgid to another group would
            // no longer be permitted.
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                return static_cast<int>(kChildCannotDropRights);
            return LaunchAndSaveOverARefusedFile();
        });
    } else {
        ::chmod(folder.filePath().c_str(), 0);
        // Mode 0 locks out the owner as well. The parent gives the permission back afterwards
        // because readFile below has to open the file.
        result = InChild(LaunchAndSaveOverARefusedFile);
        ::chmod(folder.filePath().c_str(), 0600);
    }
    EXPECT_EQ(result, kChildOk);
    EXPECT_EQ(folder.readFile(), kSavedFile);
    // The profile must stand alone: neither a temporary file nor a copy set aside under another
    // name may remain.
    EXPECT_EQ(Listing(folder.path()), "mainCharacter.xml ");
}

namespace {

// One thing that can stand at the profile's path. The lambdas in the table capture nothing, so
// they convert to plain function pointers.
struct KindCase {
    const char* description;
    // Returns void because the ASSERT macros used in some of these functions contain a plain
    // return.
    void (*make)(const SaveFolder& folder);
    // Checks after the launch that the same kind of thing is still there, without reading its
    // contents, which for some kinds would block or never end.
    bool (*stillThere)(const SaveFolder& folder);
};

const KindCase kKinds[] = {
    {"a FIFO (it would block the launch in open())",
     [](const SaveFolder& f) { ASSERT_EQ(::mkfifo(f.filePath().c_str(), 0600), 0); },
     [](const SaveFolder& f) { return fs::is_fifo(f.filePath()); }},
    {"a folder", [](const SaveFolder& f) { fs::create_directory(f.filePath()); },
     [](const SaveFolder& f) { return fs::is_directory(fs::symlink_status(f.filePath())); }},
    {"a link to a device", [](const SaveFolder& f) { fs::create_symlink("/dev/zero", f.filePath()); },
     [](const SaveFolder& f) { return fs::is_symlink(f.filePath()); }},
    {"a 64 GiB sparse file (reading it whole would exhaust memory)",
     [](const SaveFolder& f) {
         // The file begins with a readable profile, so a launch looking at the first bytes alone
         // would accept it.
         f.writeFile(kSavedFile);
         // Extending with truncate stores no data blocks on a file system with sparse files, so
         // the length of 64 * 2^30 = 68,719,476,736 bytes costs hardly any disk space.
         ASSERT_EQ(::truncate(f.filePath().c_str(), 64LL << 30), 0);
     },
     [](const SaveFolder& f) { return fs::file_size(f.filePath()) == (64ULL << 30); }},
    {"a file one byte over 1 MiB",
     [](const SaveFolder& f) {
         // The profile followed by 1,048,576 spaces is longer than wanted, and the truncate then
         // cuts it to 1,048,577 bytes. The cut falls among the spaces, so the XML stays well
         // formed and size is the only ground for refusal.
         f.writeFile(std::string(kSavedFile) + std::string(1024 * 1024, ' '));
         ASSERT_EQ(::truncate(f.filePath().c_str(), 1024 * 1024 + 1), 0);
     },
     [](const SaveFolder& f) { return fs::file_size(f.filePath()) == 1024 * 1024 + 1; }},
};

// GoogleTest finds this through the namespace of KindCase and prints the description for a failing
// parameter instead of its raw bytes.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.description;
}

class ProfileKind : public testing::TestWithParam<KindCase> {};

} // namespace

TEST_P(ProfileKind, IsRefusedAtOnceWithOneLogLineAndLeftAsItIs)
{
    SCOPED_TRACE(GetParam().description);
    SaveFolder folder;
    // The parent prepares the path before the fork, so the child's time limit covers the launch
    // and save alone.
    GetParam().make(folder);
    // In a child with a time limit: a launch that blocks fails the test instead of hanging it.
    EXPECT_EQ(InChild(LaunchAndSaveOverARefusedFile, 10), kChildOk);
    EXPECT_TRUE(GetParam().stillThere(folder));
    EXPECT_EQ(Listing(folder.path()), "mainCharacter.xml ");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProfileKind, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             // Test names may hold only letters, digits and underscores, and the
                             // descriptions contain spaces and brackets, so the index is used:
                             // kind0, kind1 and so on.
                             return "kind" + std::to_string(info.index);
                         });

TEST(HostileProfile, ASaveKeepsTheFilesPermissionBits)
{
    for (const mode_t mode : {0600, 0640, 0604, 0664}) {
        // The trace shows the mode in decimal: 0640 appears as 416.
        SCOPED_TRACE(mode);
        SaveFolder folder;
        folder.writeFile(kSavedFile);
        ::chmod(folder.filePath().c_str(), mode);
        // Under mask 077 a file created with mode 0664 comes out as 0600, so a save that puts a
        // new file in place has to set the bits explicitly.
        const mode_t oldMask = ::umask(077); // whatever the launching shell's mask, the file keeps its bits
        SaveGameLogic::Singleton()->InitData();
        MainCharacter::Singleton()->setBestScore(99);
        SaveGameLogic::Singleton()->SaveData();
        ::umask(oldMask);
        struct stat info {};
        ASSERT_EQ(::stat(folder.filePath().c_str(), &info), 0);
        // The mask drops the file type and keeps the permission bits together with setuid, setgid
        // and sticky.
        EXPECT_EQ(info.st_mode & 07777, mode);
        // Proves that the save really wrote; untouched bits on an untouched file would show
        // nothing.
        EXPECT_NE(folder.readFile().find("bestScore=\"99\""), std::string::npos);
    }
}

TEST(HostileProfile, AProfileThatIsALinkIsWrittenThroughToItsTarget)
{
    SaveFolder folder;
    const std::string real = folder.linkToSyncedFile(kSavedFile);

    SaveGameLogic::Singleton()->InitData();
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 41);
    MainCharacter::Singleton()->setBestScore(77);
    SaveGameLogic::Singleton()->SaveData();

    // A rename onto the link's own path would put a regular file there and leave the target with
    // the old score.
    EXPECT_TRUE(fs::is_symlink(folder.filePath())) << "the link stays a link";
    std::ifstream in(real + "profile.xml");
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("bestScore=\"77\""), std::string::npos);
    EXPECT_EQ(Listing(real), "profile.xml ") << "the temporary file went beside the target and is gone";
    EXPECT_EQ(Listing(folder.path()), "mainCharacter.xml synced ");
}

TEST(HostileProfile, ALinkToAFileNotMadeYetIsWrittenThroughAndStaysALink)
{
    // The first target is a relative path straight to the file, the second passes through another
    // link. Relative targets are resolved from the folder holding the link, not from the working
    // directory.
    for (const std::string& target : {std::string("synced/profile.xml"), std::string("hop")}) {
        SCOPED_TRACE(target);
        SaveFolder folder;
        fs::create_directory(folder.path() + "synced");
        fs::create_symlink(target, folder.filePath());
        if (target == "hop") // a link to a link to the file not made yet
            fs::create_symlink(folder.path() + "synced/profile.xml", folder.path() + "hop");

        SaveGameLogic::Singleton()->InitData();
        EXPECT_TRUE(fs::is_symlink(folder.filePath())) << "the link stays a link";
        ASSERT_TRUE(fs::is_regular_file(folder.path() + "synced/profile.xml")) << "the first launch made the target";
        MainCharacter::Singleton()->setBestScore(77);
        SaveGameLogic::Singleton()->SaveData();
        folder.relaunch();
        EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 77);
        EXPECT_EQ(Listing(folder.path() + "synced"), "profile.xml ") << "no temporary file stays beside the target";
        // read_symlink returns the stored text unresolved, so a link recreated with an absolute or
        // shortened target would be noticed.
        EXPECT_EQ(fs::read_symlink(folder.filePath()).string(), target);
    }
}

TEST(HostileProfile, ALinkIntoAFolderThatIsNotThereMakesNothingAndBreaksNothing)
{
    SaveFolder folder;
    fs::create_symlink("gone/profile.xml", folder.filePath());
    SaveGameLogic::Singleton()->InitData();
    MainCharacter::Singleton()->setBestScore(5);
    SaveGameLogic::Singleton()->SaveData();
    // The failed save must leave the profile in memory alone, so play can go on with the score of
    // 5.
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 5);
    // The dangling link is listed by its own name; a "gone" folder created on the way would appear
    // beside it.
    EXPECT_EQ(Listing(folder.path()), "mainCharacter.xml ");
    EXPECT_TRUE(fs::is_symlink(folder.filePath()));
}

TEST(HostileProfile, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough)
{
    SaveFolder folder;
    folder.writeFile(kSavedFile);
    const std::string victim = folder.path() + "victim.txt";
    std::ofstream(victim) << "keep me";
    // The name every save used to write first, and a couple of guesses beside it.
    const std::string stem = folder.filePath() + ".tmp" + std::to_string(::getpid());
    // Each planted link leads to the victim, so opening one of these names for writing without
    // refusing links would overwrite "keep me".
    for (const std::string& planted :
         std::vector<std::string>{stem, stem + "-0000000000000000", stem + "-ffffffffffffffff"})
        fs::create_symlink(victim, planted);

    SaveGameLogic::Singleton()->InitData();
    MainCharacter::Singleton()->setBestScore(77);
    SaveGameLogic::Singleton()->SaveData();

    std::ifstream in(victim);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "keep me");
    EXPECT_NE(folder.readFile().find("bestScore=\"77\""), std::string::npos);
    // Renaming a planted link into place would leave a link here instead of a file.
    EXPECT_FALSE(fs::is_symlink(folder.filePath()));
}

TEST(HostileProfile, StaleTemporaryFilesOfGoneWritersAreRemovedAtLaunchAndAtEachSave)
{
    SaveFolder folder;
    folder.writeFile(kSavedFile);
    const std::string gone = std::to_string(GonePid());
    // The parent process is alive and is not this one, so a file bearing its id stands for another
    // writer's save in progress.
    const std::string running = std::to_string(::getppid());
    const std::string base = folder.filePath();
    auto plant = [&](const std::string& name) { std::ofstream(folder.path() + name) << std::string(4096, 'x'); };
    // Only the first two names may disappear: the gone id alone, and the gone id with a
    // hexadecimal suffix. The others have a running writer, no number, another base name, a suffix
    // that is not hexadecimal, or nothing in common with the pattern.
    for (const std::string& name :
         std::vector<std::string>{"mainCharacter.xml.tmp" + gone, "mainCharacter.xml.tmp" + gone + "-00c0ffee00c0ffee",
                                  "mainCharacter.xml.tmp" + running + "-1234abcd1234abcd", "mainCharacter.xml.tmpfoo",
                                  "other.xml.tmp" + gone, "mainCharacter.xml.tmp" + gone + "-notours", "notes.txt"})
        plant(name);
    fs::create_directory(folder.path() + "mainCharacter.xml.tmp" + gone + "-abc"); // a folder is never removed

    SaveGameLogic::Singleton()->InitData();
    std::vector<std::string> keptNames = {"mainCharacter.xml",
                                          "mainCharacter.xml.tmp" + gone + "-abc",
                                          "mainCharacter.xml.tmp" + gone + "-notours",
                                          "mainCharacter.xml.tmp" + running + "-1234abcd1234abcd",
                                          "mainCharacter.xml.tmpfoo",
                                          "notes.txt",
                                          "other.xml.tmp" + gone};
    // The ids differ from run to run, so the order of the names holding them is not fixed; sorting
    // here matches what Listing does.
    std::sort(keptNames.begin(), keptNames.end());
    std::string kept;
    for (const std::string& name : keptNames)
        kept += name + " ";
    EXPECT_EQ(Listing(folder.path()), kept);

    // Planted after the launch has cleaned up, so its removal can only come from the save.
    plant("mainCharacter.xml.tmp" + gone + "-0123456789abcdef");
    SaveGameLogic::Singleton()->SaveData();
    EXPECT_EQ(Listing(folder.path()), kept);
}

TEST(HostileProfile, TemporaryFileNamesAreRecognisedExactly)
{
    long pid = 0;
    // The third argument receives the writer's id: 123 here, and 9 for "tmp9-0a1b", where the
    // hexadecimal suffix is not part of the number.
    EXPECT_TRUE(IsTemporaryFileName("mainCharacter.xml.tmp123", "mainCharacter.xml", pid));
    EXPECT_EQ(pid, 123);
    EXPECT_TRUE(IsTemporaryFileName("mainCharacter.xml.tmp9-0a1b", "mainCharacter.xml", pid));
    EXPECT_EQ(pid, 9);
    // Each name breaks one part of the pattern, among them a missing number, the id 0, an empty or
    // upper-case suffix, and text before the base name. The 23-digit id exceeds a 64-bit long,
    // which ends at 19 digits, and must be rejected rather than wrapped to some other process.
    for (const char* name :
         {"mainCharacter.xml", "mainCharacter.xml.tmp", "mainCharacter.xml.tmp-1", "mainCharacter.xml.tmp0",
          "mainCharacter.xml.tmp12-", "mainCharacter.xml.tmp12-G", "mainCharacter.xml.tmp12x",
          "mainCharacter.xml.tmp99999999999999999999999", "xmainCharacter.xml.tmp12", "mainCharacter.xml.tmp12-AB"})
        EXPECT_FALSE(IsTemporaryFileName(name, "mainCharacter.xml", pid)) << name;
}

TEST(HostileProfile, AFileTinyxml2WouldPrintBackUnreadableIsLeftAsItIs)
{
    // Text after the root and a stray end tag: tinyxml2 reads it, but prints text it then refuses.
    SaveFolder folder;
    const std::string contents = "<MainCharacter bestScore=\"5\"/>A</Other>\n";
    folder.writeFile(contents);
    engine::LogCapture log;
    SaveGameLogic::Singleton()->InitData();
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 5);
    SaveGameLogic::Singleton()->SaveData();
    EXPECT_EQ(folder.readFile(), contents);
    // The launch accepts this file and the save gives up on it, so the line is expected once
    // across both.
    EXPECT_EQ(log.count("would not read back"), 1);
    folder.relaunch();
    EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 5) << "the next launch still reads the profile";
}
