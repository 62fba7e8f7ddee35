/*
 * Checks how file names are resolved against resource roots and search paths, when remembered
 * results are dropped, and where the engine may read and write. Tests build small trees in a
 * temporary folder, point FileUtils at them and compare the contents found, the text of a file
 * often telling which copy was picked. FileUtils is a singleton that keeps its settings, so the
 * fixture resets it before and after the tests.
 */
#include "EngineTestSupport.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes past the engine, so FileUtils does not learn of the new file and may go on using a
// remembered name.
void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on hand for the next
    // read.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

class Files : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        files()->reset();
    }
    void TearDown() override
    {
        // Done while the temporary folder still exists, so no later test inherits roots that point
        // into it.
        files()->reset();
        EngineTest::TearDown();
    }
    static FileUtils* files() { return FileUtils::getInstance(); }

    // Must stay ahead of root, which is initialised from it: members are set up in the order of
    // declaration.
    testsupport::TemporaryFolder m_folder{"files"};
    fs::path root = m_folder.path();
};

TEST_F(Files, FirstHitOverRootsThenSearchPaths)
{
    fs::path first = root / "first";
    fs::path second = root / "second";
    writeFile(second / "Image" / "a.png", "second image a");
    writeFile(first / "Audio" / "a.png", "first audio a");
    writeFile(second / "Audio" / "b.mp3", "second audio b");
    writeFile(second / "top.txt", "top");
    files()->setResourceRoots({first.string(), second.string()});
    files()->setSearchPaths({"Image", "Audio"});

    // An earlier root overrides a later one, whatever the search path.
    EXPECT_EQ(files()->getStringFromFile("a.png"), "first audio a");
    writeFile(first / "Image" / "a.png", "first image a");
    EXPECT_EQ(files()->getStringFromFile("a.png"), "first audio a") << "names are resolved once";
    // Needed because the new file was written behind the engine's back; until then the name keeps
    // its old result.
    files()->purgeCachedEntries();
    EXPECT_EQ(files()->getStringFromFile("a.png"), "first image a") << "then the search paths in order";
    EXPECT_EQ(files()->getStringFromFile("b.mp3"), "second audio b");
    EXPECT_EQ(files()->fullPathForFilename("missing.png"), "");
    EXPECT_FALSE(files()->isFileExist("top.txt")) << "the replaced list no longer holds the root itself";

    files()->setSearchPaths({""});
    EXPECT_TRUE(files()->isFileExist("top.txt"));
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{""}));

    auto bytes = files()->getDataFromFile("top.txt");
    // The bytes carry no terminating zero, or the string built from them would be longer than the
    // three letters.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "top");
}

TEST_F(Files, RememberedNamesAreForgottenWhenTheRootsChangeOrAFileIsWritten)
{
    fs::path first = root / "first";
    fs::path second = root / "second";
    writeFile(second / "late.txt", "second");
    files()->setResourceRoots({first.string()});
    files()->setWritablePath(first.string());
    // This miss may be remembered too, so adding a root has to drop it or the next lookup would
    // fail.
    EXPECT_FALSE(files()->isFileExist("late.txt"));

    files()->addResourceRoot(second.string());
    EXPECT_EQ(files()->getStringFromFile("late.txt"), "second");

    // A file the engine writes under a root overrides the name resolved before.
    ASSERT_TRUE(files()->writeStringToFile("first", (first / "late.txt").string()));
    EXPECT_EQ(files()->getStringFromFile("late.txt"), "first");
}

TEST_F(Files, NamesCannotLeaveTheRoots)
{
    writeFile(root / "res" / "inside.txt", "in");
    writeFile(root / "secret.txt", "secret");
    files()->setResourceRoots({(root / "res").string()});
    EXPECT_TRUE(files()->isFileExist("inside.txt"));
    EXPECT_FALSE(files()->isFileExist("../secret.txt"));
    EXPECT_FALSE(files()->isFileExist((root / "secret.txt").string()));
    EXPECT_EQ(files()->getStringFromFile("../secret.txt"), "");

    LogCapture capture;
    // Were the first entry kept, secret.txt would resolve to res/../secret.txt and be found. It is
    // dropped with a message, while the rest of the list stays in use.
    files()->setSearchPaths({"../", ""});
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{""}));
    EXPECT_TRUE(capture.contains("leaves the resource roots"));
    EXPECT_FALSE(files()->isFileExist("secret.txt"));

    // An absolute path already inside a root is fine.
    EXPECT_TRUE(files()->isFileExist((root / "res" / "inside.txt").string()));
}

TEST_F(Files, WritablePathIsASettingCreatedOnFirstUse)
{
    fs::path data = root / "data" / "nested";
    files()->setWritablePath(data.string());
    EXPECT_FALSE(fs::exists(data));
    std::string path = files()->getWritablePath();
    // The slash at the end is part of the contract, as callers append file names directly.
    EXPECT_EQ(path, data.string() + "/");
    EXPECT_TRUE(fs::is_directory(data));

    EXPECT_TRUE(files()->writeStringToFile("<x/>", path + "save.xml"));
    EXPECT_TRUE(files()->isFileExist(path + "save.xml")) << "the writable folder counts as inside";
    // The target lies above the writable folder, so the write is refused and no file is left
    // behind.
    EXPECT_FALSE(files()->writeStringToFile("no", (root / "outside.txt").string()));
    EXPECT_FALSE(fs::exists(root / "outside.txt"));
}

TEST_F(Files, DefaultWritablePathFollowsXdgDataHome)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    // A copy, because setenv() may invalidate the pointer from getenv(). Afterwards old serves
    // only to tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    // Drops a path settled earlier, so the default is worked out from the changed variable.
    files()->reset();
    EXPECT_EQ(files()->getWritablePath(), (root / "xdg" / "pondlight").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "pondlight"));
    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are non-fatal, which lets this run even when one of them fails.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
