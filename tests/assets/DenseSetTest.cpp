// The denser sets (1.5x and 2x) against the 1x set: the same files wherever the content has pixels, none
// where it has not, each picture at the set's scale (an odd size at 1.5x rounded up to whole pixels) and with
// the same look.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace assettest {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Mean difference (0..255 per channel) above which a denser picture, averaged down, no longer shows its 1x twin.
// Antialiased edges and letters' outlines hinted at the other size stay below it (thin outlined words that
// fill a picture, as in "Sprite_circleText_Tw.png", come closest, near 6); a picture drawn at the wrong size
// or place does not.
constexpr double kSameLook = 8.0;

bool isDenserSetIn(const fs::path& root, const fs::path& folder)
{
    for (double scale : kDenserDensities) {
        if (folder == root / densityFolder(scale))
            return true;
    }
    return false;
}

// The files of a set by path relative to its root; the 1x set without the denser sets' folders inside it.
std::set<std::string> filesOf(const fs::path& root)
{
    std::set<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && isDenserSetIn(root, it->path()))
            it.disable_recursion_pending();
        else if (it->is_regular_file())
            files.insert(fs::relative(it->path(), root).string());
    }
    return files;
}

// The textures of sheets, packed afresh at each density: their sizes need not follow the scale.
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

// One of the denser sets, by its pixels per point.
class DenseSet : public ::testing::TestWithParam<double> {
protected:
    double scale() const { return GetParam(); }
    std::string root() const { return densityRoot(scale()); }
    std::string name() const { return densityName(scale()); }
};

TEST_P(DenseSet, EveryFileHasAOneXTwin)
{
    const std::set<std::string> dense = filesOf(root()), oneX = filesOf(densityRoot(1));
    EXPECT_FALSE(dense.empty());
    for (const std::string& file : dense)
        EXPECT_TRUE(oneX.count(file)) << file << " is only in the " << name() << " set";
}

TEST_P(DenseSet, EveryOneXPictureAndSheetHasADenseTwin)
{
    const std::set<std::string> dense = filesOf(root()), textures = sheetTextures();
    int pictures = 0;
    for (const std::string& file : filesOf(densityRoot(1))) {
        const std::string oneXPath = densityRoot(1) + "/" + file, densePath = root() + "/" + file;
        if (fs::path(file).extension() == ".plist") {
            EXPECT_EQ(dense.count(file) == 1, isSheet(oneXPath))
                << file << ": a sheet has a " << name() << " twin, an effect not";
            continue;
        }
        if (fs::path(file).extension() != ".png")
            continue;
        ASSERT_TRUE(dense.count(file)) << file << " has no " << name() << " twin";
        if (textures.count(file))
            continue;
        auto oneX = loadImage(oneXPath), twin = loadImage(densePath);
        ASSERT_TRUE(oneX && twin) << file;
        EXPECT_EQ(twin->width, pixelsOf(oneX->width, scale())) << file;
        EXPECT_EQ(twin->height, pixelsOf(oneX->height, scale())) << file;
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

TEST_P(DenseSet, FilesWithoutPixelsAreOnlyInTheOneXSet)
{
    for (const std::string& file : filesOf(root())) {
        const std::string extension = fs::path(file).extension().string();
        EXPECT_TRUE(extension == ".png" || extension == ".plist") << file;
        if (extension == ".plist") {
            EXPECT_TRUE(isSheet(root() + "/" + file)) << file << " is not a sheet";
        }
    }
}

void expectSameLook(const std::string& what, const Image& oneX, const Rect& r, const Image& dense, int denseX,
                    int denseY, double scale)
{
    EXPECT_LT(oneX.differenceFromDense(r, dense, denseX, denseY, scale), kSameLook)
        << what << " at " << densityName(scale) << " does not look like its 1x twin";
}

TEST_P(DenseSet, PicturesLookLikeTheirOneXTwins)
{
    const std::set<std::string> textures = sheetTextures();
    for (const std::string& file : filesOf(root())) {
        if (fs::path(file).extension() != ".png" || textures.count(file))
            continue;
        auto oneX = loadImage(densityRoot(1) + "/" + file), dense = loadImage(root() + "/" + file);
        ASSERT_TRUE(oneX && dense && dense->width == pixelsOf(oneX->width, scale()) &&
                    dense->height == pixelsOf(oneX->height, scale()))
            << file;
        expectSameLook(file, *oneX, Rect{0, 0, oneX->width, oneX->height}, *dense, 0, 0, scale());
    }
}

TEST_P(DenseSet, SheetFramesLookLikeTheirOneXTwins)
{
    for (const std::string& file : filesOf(root())) {
        if (fs::path(file).extension() != ".plist")
            continue;
        auto oneX = loadSheet(densityRoot(1) + "/" + file), dense = loadSheet(root() + "/" + file);
        ASSERT_TRUE(oneX && dense) << file;
        const std::string folder = fs::path(file).parent_path().string();
        auto oneXTexture = loadImage(densityPath(1, folder, oneX->texture));
        auto denseTexture = loadImage(densityPath(scale(), folder, dense->texture));
        ASSERT_TRUE(oneXTexture && denseTexture) << file;
        EXPECT_EQ(dense->frames.size(), oneX->frames.size()) << file;
        for (const auto& [frame, rect] : oneX->frames) {
            auto twin = dense->frames.find(frame);
            ASSERT_NE(twin, dense->frames.end()) << frame << " is not in the " << name() << " " << file;
            ASSERT_EQ(twin->second.w, pixelsOf(rect.w, scale())) << frame;
            ASSERT_EQ(twin->second.h, pixelsOf(rect.h, scale())) << frame;
            // the size a sprite takes and the trimmed rectangle's place in it, in the denser texture's pixels
            ASSERT_TRUE(oneX->sourceSizes.count(frame) && dense->sourceSizes.count(frame)) << frame;
            const Rect &source = oneX->sourceSizes.at(frame), &denseSource = dense->sourceSizes.at(frame);
            EXPECT_EQ(denseSource.w, pixelsOf(source.w, scale())) << frame;
            EXPECT_EQ(denseSource.h, pixelsOf(source.h, scale())) << frame;
            EXPECT_EQ(denseSource.x, pixelsOf(source.x, scale())) << frame;
            EXPECT_EQ(denseSource.y, pixelsOf(source.y, scale())) << frame;
            expectSameLook(frame, *oneXTexture, rect, *denseTexture, twin->second.x, twin->second.y, scale());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, DenseSet, ::testing::ValuesIn(kDenserDensities),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param == 1.5 ? std::string("OneAndAHalf") : std::string("Double");
                         });

} // namespace
} // namespace assettest
