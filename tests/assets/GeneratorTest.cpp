// The generator itself: deterministic output and clear failures.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace assettest {
namespace {

namespace fs = std::filesystem;

// The build puts the generator next to the resource folder it fills.
fs::path generatorPath()
{
    return fs::path(resourceRoot()).parent_path() / "tools" / "assetgen" / "assetgen";
}

class TempDir {
public:
    TempDir()
    {
        std::random_device seed;
        m_path = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(seed()));
        fs::create_directories(m_path);
    }
    ~TempDir() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

int runGenerator(const fs::path& catalogue, const fs::path& root, const fs::path& log)
{
    std::string command = "\"" + generatorPath().string() + "\" \"" + catalogue.string() + "\" \"" + root.string() +
                          "\" >\"" + log.string() + "\" 2>&1";
    return std::system(command.c_str());
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(generatorPath())) GTEST_SKIP() << "no generator at " << generatorPath();
    }
    TempDir m_dir;
};

TEST_F(Generator, TwoRunsWriteIdenticalFiles)
{
    fs::path a = m_dir.path() / "a", b = m_dir.path() / "b";
    ASSERT_EQ(runGenerator(cataloguePath(), a, m_dir.path() / "a.log"), 0) << readAll(m_dir.path() / "a.log");
    ASSERT_EQ(runGenerator(cataloguePath(), b, m_dir.path() / "b.log"), 0) << readAll(m_dir.path() / "b.log");
    size_t files = 0;
    for (const auto& item : fs::recursive_directory_iterator(a)) {
        if (!item.is_regular_file()) continue;
        fs::path other = b / fs::relative(item.path(), a);
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(readAll(item.path()), readAll(other)) << fs::relative(item.path(), a);
        ++files;
    }
    EXPECT_GT(files, 200u);
    // the nine search-path folders exist even where nothing is generated into them
    for (const char* folder : {"Resources", "Audio", "Image", "Animation", "Config", "Localization", "publish", "Font",
                               "SFX"})
        EXPECT_TRUE(fs::is_directory(a / folder)) << folder;
}

struct BadCatalogue {
    std::string label;
    std::string text;
    std::string message;  // part of the error line
};

class GeneratorRefuses : public Generator, public ::testing::WithParamInterface<BadCatalogue> {};

TEST_P(GeneratorRefuses, ABrokenCatalogueWithAnErrorLine)
{
    fs::path catalogue = m_dir.path() / "catalogue.json";
    std::ofstream(catalogue) << GetParam().text;
    fs::path log = m_dir.path() / "log";
    EXPECT_NE(runGenerator(catalogue, m_dir.path() / "out", log), 0);
    EXPECT_NE(readAll(log).find(GetParam().message), std::string::npos) << readAll(log);
}

const char* const kSheets = R"("screen": [720, 1280], "sheets": [{"name": "s.plist", "texture": "s.png"}])";

INSTANTIATE_TEST_SUITE_P(
    Assets, GeneratorRefuses,
    ::testing::Values(
        BadCatalogue{"NotJson", "{ this is not json", "assetgen:"},
        BadCatalogue{"UnknownKind",
                     R"({"screen": [720, 1280], "sheets": [], "entries": [{"name": "a.png", "kind": "statue"}]})",
                     "unknown kind \"statue\" of a.png"},
        BadCatalogue{"UnknownSheet",
                     R"({"screen": [720, 1280], "sheets": [], "entries": [{"name": "a.png", "kind": "sheet-frame",
                         "sheet": "nowhere.plist", "size": [4, 4]}]})",
                     "a.png names an unknown sheet nowhere.plist"},
        BadCatalogue{"FrameTwice",
                     (std::string("{") + kSheets + R"(, "entries": [
                         {"name": "a.png", "kind": "sheet-frame", "sheet": "s.plist", "size": [4, 4]},
                         {"name": "a.png", "kind": "picture", "alsoFrameIn": "s.plist", "size": [4, 4]}]})"),
                     "frame name used twice: a.png"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace assettest
