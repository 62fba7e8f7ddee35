// The generator itself: deterministic output and clear failures.
#include "AssetFiles.h"

#include "CaptionLayout.h"
#include "Catalogue.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace assettest {
namespace {

namespace fs = std::filesystem;

// The build puts the generator next to the resource folder it fills.
fs::path generatorPath()
{
    return fs::path(resourceRoot()).parent_path() / "tools" / "assetgen" / "assetgen";
}

// `options` go before the catalogue, each with a space after it.
int runGenerator(const fs::path& catalogue, const fs::path& root, const fs::path& log, const std::string& options = {})
{
    std::string command = "\"" + generatorPath().string() + "\" " + options + "\"" + catalogue.string() + "\" \"" +
                          root.string() + "\" >\"" + log.string() + "\" 2>&1";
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
        if (!fs::exists(generatorPath()))
            GTEST_SKIP() << "no generator at " << generatorPath();
    }
    testsupport::TemporaryFolder m_dir{"assetgen"};
};

TEST_F(Generator, TwoRunsWriteIdenticalFiles)
{
    fs::path a = m_dir.path() / "a", b = m_dir.path() / "b";
    ASSERT_EQ(runGenerator(cataloguePath(), a, m_dir.path() / "a.log"), 0) << readAll(m_dir.path() / "a.log");
    ASSERT_EQ(runGenerator(cataloguePath(), b, m_dir.path() / "b.log"), 0) << readAll(m_dir.path() / "b.log");
    size_t files = 0;
    for (const auto& item : fs::recursive_directory_iterator(a)) {
        if (!item.is_regular_file())
            continue;
        fs::path other = b / fs::relative(item.path(), a);
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(readAll(item.path()), readAll(other)) << fs::relative(item.path(), a);
        ++files;
    }
    EXPECT_GT(files, 200u);
    // the walk above took in the denser sets as well
    EXPECT_TRUE(fs::is_regular_file(a / "1.5x" / "Image" / "sk_res1.png"));
    EXPECT_TRUE(fs::is_regular_file(a / "2x" / "Image" / "sk_res1.png"));
    // the nine search-path folders exist even where nothing is generated into them
    for (const char* folder :
         {"Resources", "Audio", "Image", "Animation", "Config", "Localization", "publish", "Font", "SFX"})
        EXPECT_TRUE(fs::is_directory(a / folder)) << folder;
}

// How far the build's stored pictures (palette files where that pays) are from the same pictures exactly as
// drawn: each channel premultiplied by alpha, 0..255, as the picture shows.
struct StoredAgainstDrawn {
    double meanDifference = 0;
    double shareOffByMoreThan16 = 0;
};

StoredAgainstDrawn compare(const Image& stored, const Image& drawn)
{
    auto shown = [](const unsigned char* p, int c) { return c == 3 ? int(p[3]) : int(p[c]) * p[3] / 255; };
    double sum = 0;
    size_t far = 0;
    for (size_t i = 0; i < drawn.rgba.size(); i += 4) {
        for (int c = 0; c < 4; ++c) {
            const int d = std::abs(shown(&stored.rgba[i], c) - shown(&drawn.rgba[i], c));
            sum += d;
            far += d > 16;
        }
    }
    const double channels = std::max<size_t>(1, drawn.rgba.size());
    return StoredAgainstDrawn{sum / channels, far / channels};
}

// The palettes keep every picture of both sets close to its drawing: on average well under one step of 255
// (the sheets of many pictures and words come nearest, near 0.25), with the dithered pixels that stray
// further a small share. A palette that banded a gradient or frayed the letters' edges would not.
TEST_F(Generator, StoredPicturesStayCloseToTheirDrawing)
{
    const fs::path drawn = m_dir.path() / "drawn";
    ASSERT_EQ(runGenerator(cataloguePath(), drawn, m_dir.path() / "log", "--full-colour "), 0)
        << readAll(m_dir.path() / "log");
    size_t pictures = 0;
    for (const auto& item : fs::recursive_directory_iterator(drawn)) {
        if (item.path().extension() != ".png")
            continue;
        const fs::path name = fs::relative(item.path(), drawn);
        const std::optional<Image> exact = loadImage(item.path().string());
        const std::optional<Image> stored = loadImage((fs::path(resourceRoot()) / name).string());
        ASSERT_TRUE(exact && stored) << name;
        ASSERT_EQ(stored->width, exact->width) << name;
        ASSERT_EQ(stored->height, exact->height) << name;
        const StoredAgainstDrawn difference = compare(*stored, *exact);
        EXPECT_LT(difference.meanDifference, 1.0) << name;
        EXPECT_LT(difference.shareOffByMoreThan16, 0.005) << name;
        ++pictures;
    }
    EXPECT_GT(pictures, 300u);
}

// Every pixel in `frame` that the words change lies in one of the areas (grown by `edge` pixels for the
// letters' antialiased edge), and some pixel changes.
void expectWordsInside(const Image& with, const Image& without, const Rect& frame,
                       const std::vector<assetgen::Box>& areas, double edge, const std::string& what)
{
    int changed = 0, outside = 0;
    for (int y = 0; y < frame.h; ++y) {
        for (int x = 0; x < frame.w; ++x) {
            const size_t at = (static_cast<size_t>(frame.y + y) * with.width + frame.x + x) * 4;
            if (std::equal(&with.rgba[at], &with.rgba[at] + 4, &without.rgba[at]))
                continue;
            ++changed;
            bool inside = false;
            for (const assetgen::Box& box : areas)
                inside = inside || (x >= box.x - edge && x < box.x + box.w + edge && y >= box.y - edge &&
                                    y < box.y + box.h + edge);
            outside += !inside;
        }
    }
    EXPECT_GT(changed, 0) << what << " shows none of its words";
    EXPECT_EQ(outside, 0) << what << ": " << outside << " of " << changed
                          << " pixels of its words outside its caption areas";
}

// Drawn once with the catalogue's words and once without: every pixel the words change lies in the
// picture's caption areas (plus the letters' antialiased edge), and every picture with words shows them.
// Both in full colour: a palette is chosen for a whole picture, so words would move colours far from them.
TEST_F(Generator, WordsAreDrawnOnlyInsideTheirCaptionAreas)
{
    nlohmann::ordered_json catalogue = loadCatalogue();
    for (auto& entry : catalogue["entries"]) {
        if (!entry.contains("look"))
            continue;
        entry["look"].erase("caption");
        entry["look"].erase("segments");
    }
    for (auto& costume : catalogue["costumes"]) // the names under the shop's costume pictures
        for (auto& name : costume["names"])
            name = "";
    const fs::path wordless = m_dir.path() / "wordless.json";
    std::ofstream(wordless) << catalogue.dump();
    fs::path a = m_dir.path() / "a", b = m_dir.path() / "b";
    ASSERT_EQ(runGenerator(cataloguePath(), a, m_dir.path() / "a.log", "--full-colour "), 0)
        << readAll(m_dir.path() / "a.log");
    ASSERT_EQ(runGenerator(wordless, b, m_dir.path() / "b.log", "--full-colour "), 0)
        << readAll(m_dir.path() / "b.log");

    const assetgen::Catalogue parsed = assetgen::loadCatalogue(cataloguePath());
    std::map<std::string, std::string> sheetFolders, sheetTextures;
    for (const assetgen::SheetInfo& sheet : parsed.sheets) {
        sheetFolders[sheet.name] = sheet.folder;
        sheetTextures[sheet.name] = sheet.texture;
    }
    auto picture = [&](const fs::path& root, const std::string& folder, const std::string& file) {
        return loadImage((root / folder / file).string());
    };
    int checked = 0;
    for (const double scale : kDensities) {
        // a denser set has the same words in the same areas, at its scale times the coordinates
        const fs::path with = a / densityFolder(scale), without = b / densityFolder(scale);
        for (const assetgen::Entry& e : parsed.entries) {
            std::vector<assetgen::Box> areas = assetgen::captionAreas(e.look, e.size.width, e.size.height);
            if (areas.empty())
                continue;
            for (assetgen::Box& box : areas)
                box = assetgen::Box{box.x * scale, box.y * scale, box.w * scale, box.h * scale};
            Rect frame{0, 0, pixelsOf(e.size.width, scale), pixelsOf(e.size.height, scale)};
            std::optional<Image> worded, wordless;
            if (e.kind == assetgen::Kind::Picture) {
                worded = picture(with, e.folder.empty() ? "Image" : e.folder, e.name);
                wordless = picture(without, e.folder.empty() ? "Image" : e.folder, e.name);
            } else if (e.kind == assetgen::Kind::SheetFrame) {
                const std::string folder = sheetFolders[e.sheet];
                auto sheet = loadSheet((with / folder / e.sheet).string());
                ASSERT_TRUE(sheet && sheet->frames.count(e.name)) << e.name;
                frame = sheet->frames.at(e.name);
                worded = picture(with, folder, sheetTextures[e.sheet]);
                wordless = picture(without, folder, sheetTextures[e.sheet]);
            } else {
                continue;
            }
            ASSERT_TRUE(worded && wordless) << e.name;
            ++checked;
            expectWordsInside(*worded, *wordless, frame, areas, 2 * scale, e.name + " at " + densityName(scale));
        }
    }
    EXPECT_GT(checked, 200);
}

struct BadCatalogue {
    std::string label;
    std::string text;
    std::string message; // part of the error line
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
        BadCatalogue{"FrameTwice", (std::string("{") + kSheets + R"(, "entries": [
                         {"name": "a.png", "kind": "sheet-frame", "sheet": "s.plist", "size": [4, 4]},
                         {"name": "a.png", "kind": "picture", "alsoFrameIn": "s.plist", "size": [4, 4]}]})"),
                     "frame name used twice: a.png"},
        BadCatalogue{"UnknownCostume",
                     R"({"screen": [720, 1280], "sheets": [], "costumes": [{"id": "fairy", "names": {"EN": "Fairy"}}],
                         "entries": [{"name": "a.png", "kind": "picture", "size": [4, 4],
                         "look": {"shape": "figure", "costume": "witch"}}]})",
                     "unknown costume \"witch\""},
        BadCatalogue{"UnknownTune",
                     R"({"screen": [720, 1280], "sheets": [], "entries": [{"name": "m.mp3", "kind": "sound",
                         "folder": "Audio", "duration": 20, "tune": "dusk", "loop": true}]})",
                     "no tune named 'dusk'"},
        BadCatalogue{"TuneOfAnotherLength",
                     R"({"screen": [720, 1280], "sheets": [], "entries": [{"name": "m.mp3", "kind": "sound",
                         "folder": "Audio", "duration": 3.2, "tune": "day", "loop": true}]})",
                     "not the catalogue's 3.2"}),
    [](const auto& info) { return info.param.label; });

} // namespace
} // namespace assettest
