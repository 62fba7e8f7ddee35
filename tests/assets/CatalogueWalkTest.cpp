// Walks every catalogue entry and checks the generated file(s) behind it.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace assettest {
namespace {

using nlohmann::ordered_json;

/// One entry checked in one of the generated sets.
struct WalkCase {
    ordered_json entry;
    double scale = 1;
};

// How a case shows in a failure: its catalogue line and its set.
void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.entry.dump() << " at " << densityName(c.scale);
}

// Runs while tests are being registered: a broken catalogue yields no entries here
// and fails SheetTest's catalogue check instead of aborting the program.
std::vector<WalkCase> catalogueEntries(double scale)
{
    std::vector<WalkCase> cases;
    try {
        const ordered_json catalogue = loadCatalogue();
        for (const auto& e : catalogue.at("entries")) {
            if (scale == 1 || e.at("kind") != "sound") // sounds have no pixels: one copy, in the 1x set
                cases.push_back(WalkCase{e, scale});
        }
    } catch (const std::exception&) {
        cases.clear();
    }
    return cases;
}

std::string sheetFolder(const std::string& sheetName)
{
    static const ordered_json catalogue = loadCatalogue();
    for (const auto& s : catalogue.at("sheets")) {
        if (s.at("name") == sheetName)
            return s.value("folder", "Image");
    }
    return "Image";
}

// Sheets are parsed once; many entries look into the same one.
const Sheet* sheetNamed(double scale, const std::string& folder, const std::string& name)
{
    static std::map<std::string, std::optional<Sheet>> cache;
    const std::string path = densityPath(scale, folder, name);
    auto [it, inserted] = cache.try_emplace(path);
    if (inserted)
        it->second = loadSheet(path);
    return it->second ? &*it->second : nullptr;
}

// Sizes in the catalogue are in points: `scale` pixels each in the set being walked, rounded up to whole pixels.
void expectSize(const Image& image, const ordered_json& size, double scale, const std::string& what)
{
    EXPECT_EQ(image.width, pixelsOf(size.at(0).get<int>(), scale)) << what;
    EXPECT_EQ(image.height, pixelsOf(size.at(1).get<int>(), scale)) << what;
}

void expectFrame(double scale, const std::string& sheetFile, const std::string& folder, const std::string& frame,
                 const ordered_json& size)
{
    const Sheet* sheet = sheetNamed(scale, folder, sheetFile);
    ASSERT_NE(sheet, nullptr) << sheetFile << " does not parse";
    auto it = sheet->frames.find(frame);
    ASSERT_NE(it, sheet->frames.end()) << frame << " is not in " << sheetFile;
    EXPECT_EQ(it->second.w, pixelsOf(size.at(0).get<int>(), scale)) << frame;
    EXPECT_EQ(it->second.h, pixelsOf(size.at(1).get<int>(), scale)) << frame;
}

class CatalogueWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(CatalogueWalk, GeneratedFileMatchesItsEntry)
{
    const ordered_json& e = GetParam().entry;
    const double scale = GetParam().scale;
    const std::string name = e.at("name");
    const std::string kind = e.at("kind");
    const std::string folder = e.value("folder", "Image");

    if (kind == "picture" || kind == "strip" || kind == "glyph-sheet") {
        auto image = loadImage(densityPath(scale, folder, name));
        ASSERT_TRUE(image) << name << " does not load from " << folder << " at " << densityName(scale);
        expectSize(*image, e.at("size"), scale, name);
        if (e.at("look").value("shape", "") != "blank") {
            EXPECT_TRUE(image->anyOpaque({0, 0, image->width, image->height})) << name << " is empty";
        }
        if (e.contains("alsoFrameIn"))
            expectFrame(scale, e["alsoFrameIn"], sheetFolder(e["alsoFrameIn"]), name, e["size"]);
        if (kind == "strip") {
            // every frame lies inside the picture, at the scaled place the game cuts it from, and shows something
            Rect cell{0, 0, pixelsOf(e.at("frame").at(0).get<int>(), scale),
                      pixelsOf(e.at("frame").at(1).get<int>(), scale)};
            for (const auto& p : e.at("frames")) {
                // a place part way through a pixel (at 1.5x) from that pixel on
                cell.x = static_cast<int>(p.at(0).get<int>() * scale);
                cell.y = static_cast<int>(p.at(1).get<int>() * scale);
                EXPECT_LE(cell.x + cell.w, image->width) << name;
                EXPECT_LE(cell.y + cell.h, image->height) << name;
                EXPECT_TRUE(image->anyOpaque(cell)) << name << " frame at " << cell.x << "," << cell.y;
            }
        }
        if (kind == "glyph-sheet") {
            // each cell on whole pixels, its size rounded up, as the engine cuts them
            const int cw = pixelsOf(e.at("cell").at(0).get<int>(), scale);
            const int ch = pixelsOf(e.at("cell").at(1).get<int>(), scale);
            const std::string chars = e.at("chars");
            EXPECT_EQ(image->width, cw * static_cast<int>(chars.size())) << name;
            EXPECT_EQ(image->height, ch) << name;
            for (size_t i = 0; i < chars.size(); ++i)
                EXPECT_TRUE(image->anyOpaque({static_cast<int>(i) * cw, 0, cw, ch})) << name << " glyph " << chars[i];
        }
    } else if (kind == "sheet-frame") {
        expectFrame(scale, e.at("sheet"), sheetFolder(e["sheet"]), name, e.at("size"));
    } else if (kind == "armature") {
        const std::string description = e.at("description"), sheetFile = e.at("sheet"), texture = e.at("texture");
        // The description's sizes are in points: the 1x one serves every set.
        auto doc = loadJson(resourcePath(folder, description));
        ASSERT_TRUE(doc) << description;
        EXPECT_EQ(doc->value("armature", ""), name);
        EXPECT_EQ(doc->value("width", 0), e.at("size").at(0).get<int>()) << description;
        EXPECT_EQ(doc->value("height", 0), e.at("size").at(1).get<int>()) << description;
        const Sheet* sheet = sheetNamed(scale, folder, sheetFile);
        ASSERT_NE(sheet, nullptr) << sheetFile;
        EXPECT_EQ(sheet->texture, texture);
        auto image = loadImage(densityPath(scale, folder, texture));
        ASSERT_TRUE(image) << texture;
        EXPECT_EQ(image->width, sheet->width) << texture;
        EXPECT_EQ(image->height, sheet->height) << texture;
        const auto& animations = doc->at("animations");
        ASSERT_EQ(animations.size(), e.at("animations").size()) << description;
        for (size_t a = 0; a < animations.size(); ++a) {
            const auto& expected = e["animations"][a];
            EXPECT_EQ(animations[a].value("name", ""), expected.at("name").get<std::string>());
            EXPECT_EQ(animations[a].value("loop", !expected.value("loop", true)), expected.value("loop", true));
            EXPECT_GT(animations[a].value("frameDuration", 0.0), 0.0);
            const auto& frames = animations[a].at("frames");
            EXPECT_EQ(frames.size(), expected.at("frames").get<size_t>()) << description;
            for (const auto& frame : frames) {
                auto it = sheet->frames.find(frame.get<std::string>());
                ASSERT_NE(it, sheet->frames.end()) << frame << " missing from " << sheetFile;
                EXPECT_EQ(it->second.w, pixelsOf(e["size"][0].get<int>(), scale));
                EXPECT_EQ(it->second.h, pixelsOf(e["size"][1].get<int>(), scale));
                EXPECT_TRUE(image->anyOpaque(it->second)) << frame << " is empty";
            }
        }
    } else if (kind == "particle") {
        // The settings are in points (the 1x file serves every set); the texture has pixels.
        auto values = loadPlistDict(resourcePath(folder, name));
        ASSERT_TRUE(values) << name << " does not parse";
        for (const auto& [key, value] : e.at("params").items()) {
            ASSERT_TRUE(values->count(key)) << name << " lacks " << key;
            EXPECT_DOUBLE_EQ(std::stod(values->at(key)), value.get<double>()) << name << " " << key;
        }
        ASSERT_TRUE(values->count("textureFileName")) << name;
        EXPECT_EQ(values->at("textureFileName"), e.at("texture").get<std::string>());
        auto texture = loadImage(densityPath(scale, folder, e.at("texture")));
        ASSERT_TRUE(texture) << e["texture"];
        expectSize(*texture, e.at("size"), scale, e["texture"]);
    } else if (kind == "sound") {
        auto mp3 = loadMp3(resourcePath(folder, name));
        ASSERT_TRUE(mp3) << name << " is not an MPEG audio stream with an Info frame";
        EXPECT_EQ(mp3->layer, 3) << name;
        EXPECT_EQ(mp3->channels, 1) << name;
        ASSERT_GT(mp3->sampleRate, 0);
        EXPECT_NEAR(double(mp3->samples) / mp3->sampleRate, e.at("duration").get<double>(), 0.01) << name;
    } else {
        FAIL() << "unknown kind " << kind << " of " << name;
    }
}

std::string testName(const ::testing::TestParamInfo<WalkCase>& info)
{
    const ordered_json& e = info.param.entry;
    std::string name = e.at("kind").get<std::string>() + "_" + e.at("name").get<std::string>();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Assets, CatalogueWalk, ::testing::ValuesIn(catalogueEntries(1)), testName);
INSTANTIATE_TEST_SUITE_P(Assets1_5x, CatalogueWalk, ::testing::ValuesIn(catalogueEntries(1.5)), testName);
INSTANTIATE_TEST_SUITE_P(Assets2x, CatalogueWalk, ::testing::ValuesIn(catalogueEntries(2)), testName);

} // namespace
} // namespace assettest
