// A full disk, simulated with a file-size limit in a forked child (SIGXFSZ ignored, so a write past the limit
// fails with EFBIG instead of killing the process): a save that cannot be written keeps the old file whole and
// leaves no temporary file behind, and the profile in memory stays as it was.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "ScratchFolder.h"
#include "engine/core/FileUtils.h"

using namespace Bramblewick;

namespace {

enum ChildResult { kChildOk = 0, kProfileChanged = 10, kLimitNotSet = 11 };

void SetProfile(int score, int flowers, unsigned love)
{
    MainCharacter* profile = MainCharacter::Singleton();
    profile->setBestScore(score);
    profile->setFlowerNum(flowers);
    profile->setLoveStatusRennick(love);
    profile->setIsNeedTutorial(false);
}

bool ProfileIs(int score, int flowers, unsigned love)
{
    const MainCharacter* profile = MainCharacter::Singleton();
    return profile->getBestScore() == score && profile->getFlowerNum() == flowers &&
           profile->getLoveStatusRennick() == love && !profile->getIsNeedTutorial();
}

/// Runs `work` in a child whose files may not grow beyond `limit` bytes; returns the child's exit code, or
/// -signal when it died of one.
template <class Work>
int WithFileSizeLimit(rlim_t limit, Work work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            ::_exit(kLimitNotSet);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class FullDisk : public testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setWritablePath(m_folder.path());
        MainCharacter::CreateSingleton();
        SaveGameLogic::CreateSingleton();
    }
    void TearDown() override
    {
        SaveGameLogic::DestroySingleton();
        MainCharacter::DestroySingleton();
        engine::FileUtils::getInstance()->reset();
    }

    Faults::ScratchFolder m_folder;
};

} // namespace

// The limit as a fraction of the file's size: nothing at all, one byte, a part, all but the last byte.
TEST_P(FullDisk, ASaveThatDoesNotFitKeepsTheOldFileAndTheProfile)
{
    SaveGameLogic::Singleton()->InitData();
    SetProfile(37, 120, 9);
    SaveGameLogic::Singleton()->SaveData();
    const std::string before = Faults::ReadFile(m_folder.profilePath());
    ASSERT_NE(before.find("bestScore=\"37\""), std::string::npos);

    const auto limit = static_cast<rlim_t>(GetParam() * static_cast<double>(before.size()));
    const int result = WithFileSizeLimit(limit, [] {
        SetProfile(1000, 5000, 77); // longer numbers: the new file is larger than the old one
        SaveGameLogic::Singleton()->SaveData();
        return ProfileIs(1000, 5000, 77) ? kChildOk : kProfileChanged;
    });

    EXPECT_EQ(result, kChildOk) << "the save must fail quietly and leave the profile in memory as it was";
    EXPECT_EQ(Faults::ReadFile(m_folder.profilePath()), before);
    EXPECT_EQ(m_folder.listing(), "mainCharacter.xml ") << "no temporary file is left behind";

    // With room again the same save goes through.
    SetProfile(1000, 5000, 77);
    SaveGameLogic::Singleton()->SaveData();
    EXPECT_NE(Faults::ReadFile(m_folder.profilePath()).find("followerNum=\"5000\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Limits, FullDisk, testing::Values(0.0, 0.0001, 0.5, 0.99));

TEST_F(FullDisk, AFirstLaunchOnAFullDiskWritesNoPartialFile)
{
    const int result = WithFileSizeLimit(40, [] {
        SaveGameLogic::Singleton()->InitData();
        return MainCharacter::Singleton()->getMhShowIndex() == 4 ? kChildOk : kProfileChanged;
    });
    EXPECT_EQ(result, kChildOk);
    EXPECT_EQ(m_folder.listing(), "") << "neither a cut file nor a temporary one";

    // The next launch with room creates it whole.
    SaveGameLogic::Singleton()->InitData();
    EXPECT_NE(Faults::ReadFile(m_folder.profilePath()).find("seceneIndex=\"0\""), std::string::npos);
}
