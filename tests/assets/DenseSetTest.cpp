// The 2x set for dense screens against the 1x set: the same files wherever the content has pixels, none
// where it has not, each picture at twice the size and with the same look.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace assettest {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Mean difference (0..255 per channel) above which a 2x picture, averaged down, no longer shows its 1x twin.
// Antialiased edges and letters' outlines hinted at the other size stay below it (thin outlined words that
// fill a picture, as in "Sprite_circleText_Tw.png", come closest, near 6); a picture drawn at the wrong size
// or place does not.
constexpr double kSameLook = 8.0;

// The files of a set by path relative to its root; the 1x set without the 2x folder inside it.
std::set<std::string> filesOf(const fs::path& root)
{
    std::set<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path() == root / "2x")
            it.disable_recursion_pending();
        else if (it->is_regular_file())
            files.insert(fs::relative(it->path(), root).string());
    }
    return files;
}

// The textures of sheets, packed afresh at each density: their sizes need not double.
std::set<std::string> sheetTextures()
{
    std::set<std::string> textures;
    const ordered_json catalogue = loadCatalogue();
    for (const auto& s : catalogue.at("sheets"))
        textures.insert(s.value("folder", "Image") + "/" + s.at("texture").get<std::string>());
    for (const auto& e : catalogue.at("entries")) {
        if (e.at("kind") == "armature")
            textures.insert(e.at("folder").get<std::string>() + "/" + e.at("texture").get<std::string>());
    }
    return textures;
}

bool isSheet(const std::string& path)
{
    return fs::path(path).extension() == ".plist" && loadSheet(path).has_value();
}

TEST(DenseSet, EveryFileHasAOneXTwin)
{
    const std::set<std::string> dense = filesOf(densityRoot(2)), oneX = filesOf(densityRoot(1));
    EXPECT_FALSE(dense.empty());
    for (const std::string& file : dense)
        EXPECT_TRUE(oneX.count(file)) << file << " is only in the 2x set";
}

TEST(DenseSet, EveryOneXPictureAndSheetHasADenseTwin)
{
    const std::set<std::string> dense = filesOf(densityRoot(2)), textures = sheetTextures();
    int pictures = 0;
    for (const std::string& file : filesOf(densityRoot(1))) {
        const std::string oneXPath = densityRoot(1) + "/" + file, densePath = densityRoot(2) + "/" + file;
        if (fs::path(file).extension() == ".plist") {
            EXPECT_EQ(dense.count(file) == 1, isSheet(oneXPath)) << file << ": a sheet has a 2x twin, an effect not";
            continue;
        }
        if (fs::path(file).extension() != ".png")
            continue;
        ASSERT_TRUE(dense.count(file)) << file << " has no 2x twin";
        if (textures.count(file))
            continue;
        auto oneX = loadImage(oneXPath), twin = loadImage(densePath);
        ASSERT_TRUE(oneX && twin) << file;
        EXPECT_EQ(twin->width, 2 * oneX->width) << file;
        EXPECT_EQ(twin->height, 2 * oneX->height) << file;
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

TEST(DenseSet, FilesWithoutPixelsAreOnlyInTheOneXSet)
{
    for (const std::string& file : filesOf(densityRoot(2))) {
        const std::string extension = fs::path(file).extension().string();
        EXPECT_TRUE(extension == ".png" || extension == ".plist") << file;
        if (extension == ".plist") {
            EXPECT_TRUE(isSheet(densityRoot(2) + "/" + file)) << file << " is not a sheet";
        }
    }
}

void expectSameLook(const std::string& what, const Image& oneX, const Rect& r, const Image& dense, int denseX,
                    int denseY)
{
    EXPECT_LT(oneX.differenceFromDense(r, dense, denseX, denseY), kSameLook)
        << what << " at 2x does not look like its 1x twin";
}

TEST(DenseSet, PicturesLookLikeTheirOneXTwins)
{
    const std::set<std::string> textures = sheetTextures();
    for (const std::string& file : filesOf(densityRoot(2))) {
        if (fs::path(file).extension() != ".png" || textures.count(file))
            continue;
        auto oneX = loadImage(densityRoot(1) + "/" + file), dense = loadImage(densityRoot(2) + "/" + file);
        ASSERT_TRUE(oneX && dense && dense->width == 2 * oneX->width && dense->height == 2 * oneX->height) << file;
        expectSameLook(file, *oneX, Rect{0, 0, oneX->width, oneX->height}, *dense, 0, 0);
    }
}

TEST(DenseSet, SheetFramesLookLikeTheirOneXTwins)
{
    for (const std::string& file : filesOf(densityRoot(2))) {
        if (fs::path(file).extension() != ".plist")
            continue;
        auto oneX = loadSheet(densityRoot(1) + "/" + file), dense = loadSheet(densityRoot(2) + "/" + file);
        ASSERT_TRUE(oneX && dense) << file;
        const std::string folder = fs::path(file).parent_path().string();
        auto oneXTexture = loadImage(densityPath(1, folder, oneX->texture));
        auto denseTexture = loadImage(densityPath(2, folder, dense->texture));
        ASSERT_TRUE(oneXTexture && denseTexture) << file;
        EXPECT_EQ(dense->frames.size(), oneX->frames.size()) << file;
        for (const auto& [name, rect] : oneX->frames) {
            auto twin = dense->frames.find(name);
            ASSERT_NE(twin, dense->frames.end()) << name << " is not in the 2x " << file;
            ASSERT_EQ(twin->second.w, 2 * rect.w) << name;
            ASSERT_EQ(twin->second.h, 2 * rect.h) << name;
            // the size a sprite takes and the trimmed rectangle's place in it, in the 2x texture's pixels
            ASSERT_TRUE(oneX->sourceSizes.count(name) && dense->sourceSizes.count(name)) << name;
            const Rect &source = oneX->sourceSizes.at(name), &denseSource = dense->sourceSizes.at(name);
            EXPECT_EQ(denseSource.w, 2 * source.w) << name;
            EXPECT_EQ(denseSource.h, 2 * source.h) << name;
            EXPECT_EQ(denseSource.x, 2 * source.x) << name;
            EXPECT_EQ(denseSource.y, 2 * source.y) << name;
            expectSameLook(name, *oneXTexture, rect, *denseTexture, twin->second.x, twin->second.y);
        }
    }
}

} // namespace
} // namespace assettest
