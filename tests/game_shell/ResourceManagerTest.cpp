/*
 * Checks that files can be found by bare name in the game's resource folders once the resource
 * manager is initialised, and that the manager is one shared instance until purged. The lookup
 * test builds a small tree of real files in which each file contains the name of its own folder,
 * so reading a file tells which folder the search chose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Scene/ResourceManager.h"
#include "ShellFixture.h"
#include "engine/core/FileUtils.h"

using namespace Bramblewick;

namespace {

class ResourceManagerTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // Needs no check for an existing instance, as purging without one does nothing.
        ResourceManager::purgeInstance();
        ShellFixture::TearDown();
    }

    /// A resource root (inside the writable folder, which the test owns) with one file in each named folder.
    std::string MakeRoot(const std::vector<std::pair<std::string, std::string>>& files) const
    {
        const std::string root = WritablePath() + "root/";
        for (const auto& [folder, name] : files) {
            // Accepts a folder that already exists, which matters because "Image" is listed twice.
            std::filesystem::create_directories(root + folder);
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before anything reads it.
            std::ofstream(root + folder + "/" + name) << folder;
        }
        return root;
    }
};

} // namespace

TEST_F(ResourceManagerTest, BareNamesAreFoundInTheNineFoldersRootFirst)
{
    // "both.png" lies in two folders; the last case below expects "Resources", which proves that
    // folder is searched before "Image".
    const std::string root = MakeRoot({{"Resources", "both.png"},
                                       {"Image", "both.png"},
                                       {"Audio", "bg.mp3"},
                                       {"Image", "Btn_pause.png"},
                                       {"Animation", "Sk1.ExportJson"},
                                       {"publish", "layout.json"},
                                       {"SFX", "fire.plist"}});
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoots({root});
    ASSERT_TRUE(ResourceManager::sharedInstance()->init());

    for (const auto& [name, folder] : std::vector<std::pair<std::string, std::string>>{{"bg.mp3", "Audio"},
                                                                                       {"Btn_pause.png", "Image"},
                                                                                       {"Sk1.ExportJson", "Animation"},
                                                                                       {"layout.json", "publish"},
                                                                                       {"fire.plist", "SFX"},
                                                                                       {"both.png", "Resources"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files->getStringFromFile(name), folder);
    }
    EXPECT_FALSE(files->isFileExist("missing.png"));
}

TEST_F(ResourceManagerTest, OneSharedInstanceUntilPurged)
{
    ResourceManager* first = ResourceManager::sharedInstance();
    EXPECT_EQ(ResourceManager::sharedInstance(), first);
    // Asking again hands out the same pointer without adding a reference, so callers have nothing
    // to release.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(first->getResourceRelativePath("Image"), "Image");
    ResourceManager::purgeInstance();
    ResourceManager::purgeInstance(); // nothing left to drop
    // Compared with null and not with the first pointer, because a new instance may get the freed
    // address again.
    EXPECT_NE(ResourceManager::sharedInstance(), nullptr);
}
