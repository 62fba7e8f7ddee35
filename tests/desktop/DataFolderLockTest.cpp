// The data folder's lock: one holder at a time, let go with its holder, never taken through a planted link.

#include "process/DataFolderLock.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace platform::desktop {

namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, IsHeldByOneAtATimeAndLetGoWithItsHolder)
{
    const testsupport::TemporaryFolder folder("lock");
    // Held in an optional so that reset can end the lock's life in the middle of the test.
    std::optional<DataFolderLock> first(std::in_place, folder.slashed());
    EXPECT_EQ(first->GetState(), DataFolderLock::State::Held);
    EXPECT_EQ(first->Path(), folder.slashed() + "pondlight.lock");
    {
        // Both locks live in one process, so the lock has to tell holders apart by object and not
        // merely by process.
        const DataFolderLock second(folder.slashed());
        EXPECT_EQ(second.GetState(), DataFolderLock::State::Taken);
    }
    // The first holder must go before the third tries, or the third would find the folder taken
    // too.
    first.reset();
    const DataFolderLock third(folder.slashed());
    EXPECT_EQ(third.GetState(), DataFolderLock::State::Held);
    EXPECT_TRUE(fs::is_regular_file(third.Path())) << "the file stays, empty";
    EXPECT_EQ(fs::file_size(third.Path()), 0u);
}

TEST(DataFolderLock, IsNotTakenThroughALinkNorWhereNoFileCanBe)
{
    const testsupport::TemporaryFolder folder("lock-link");
    const fs::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "keep me";
    // The link stands exactly where the lock file would be, pointing at a file with contents to
    // lose.
    fs::create_symlink(victim, folder.path() / DataFolderLock::kFileName);
    const DataFolderLock planted(folder.slashed());
    EXPECT_EQ(planted.GetState(), DataFolderLock::State::Unavailable);
    EXPECT_FALSE(planted.Problem().empty());
    // The seven bytes of "keep me" are still there, so the file behind the link was not emptied.
    EXPECT_EQ(fs::file_size(victim), 7u);

    // A folder that does not exist gives Unavailable, not Taken: nobody else holds it.
    const DataFolderLock nowhere(folder.slashed() + "no-such-folder/");
    EXPECT_EQ(nowhere.GetState(), DataFolderLock::State::Unavailable);
}

} // namespace

} // namespace platform::desktop
