// The generated denser sets through the engine: every picture, sheet frame, armature and glyph label has the
// same size in points from the 1.5x and the 2x set as from the plain one, so that a screen's layout, its touch
// areas and its bodies do not depend on the set it draws with.
#include "PictureTestSupport.h"
#include "support/ResourceRoots.h"

#include "engine/core/FileUtils.h"
#include "engine/core/PictureSets.h"
#include "engine/core/PlistReader.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;
using picture_test::PictureTest;

namespace engine {
// For the test's name in the logs: the set's folder.
void PrintTo(const PictureSet& set, std::ostream* out)
{
    *out << '"' << set.folder << '"';
}
} // namespace engine

namespace {

namespace fs = std::filesystem;

/// The folders of the generated root that hold pictures.
const char* const kPictureFolders[] = {"Image", "Animation", "SFX"};

std::vector<std::string> filesIn(const fs::path& dir, const std::string& extension)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        if (entry.path().extension() == extension)
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The plists of a folder that are sprite sheets (not particle effects), with the name of their texture.
std::map<std::string, std::string> sheetsIn(const fs::path& dir)
{
    std::map<std::string, std::string> sheets;
    for (const std::string& name : filesIn(dir, ".plist")) {
        PlistValue root;
        std::string error;
        if (!PlistReader::readFile((dir / name).string(), root, error) || root.find("frames") == nullptr)
            continue;
        const PlistValue* metadata = root.find("metadata");
        sheets[name] = metadata ? metadata->stringAt("textureFileName") : std::string();
    }
    return sheets;
}

using Sizes = std::map<std::string, Size>;

class GeneratedSetsTest : public PictureTest, public ::testing::WithParamInterface<PictureSet> {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        if (!fs::exists(m_generated / "Image") || !fs::exists(m_generated / GetParam().folder / "Image"))
            GTEST_SKIP() << "no generated " << GetParam().folder << " set in " << PONDLIGHT_RESOURCE_DIR;
        // The generated root alone: the source folder's own art has no denser twins.
        testsupport::UseGameResources({m_generated.string()});
        runScene();
    }
    void TearDown() override
    {
        UsePictureSet(kPlainPictures);
        PictureTest::TearDown();
    }

    /// Everything measured in points, drawn with `set`'s pictures.
    Sizes measure(const PictureSet& set)
    {
        UsePictureSet(set);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        Sizes sizes;
        for (const char* folder : kPictureFolders) {
            const std::map<std::string, std::string> sheets = sheetsIn(m_generated / folder);
            std::set<std::string> textures;
            for (const auto& [plist, texture] : sheets) {
                textures.insert(texture);
                SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
                PlistValue root;
                std::string error;
                PlistReader::readFile((m_generated / folder / plist).string(), root, error);
                for (const auto& [frame, unused] : root.find("frames")->dict)
                    sizes["frame " + frame] = Sprite::createWithSpriteFrameName(frame)->getContentSize();
            }
            // The loose pictures; a sheet's texture is packed afresh at each density, only its frames count.
            for (const std::string& picture : filesIn(m_generated / folder, ".png")) {
                if (textures.count(picture))
                    continue;
                Sprite* sprite = Sprite::create(picture);
                EXPECT_TRUE(sprite->hasPicture()) << picture;
                sizes["picture " + picture] = sprite->getContentSize();
                // A rectangle given in points, as the game cuts a strip's frames.
                const float third = std::floor(sprite->getContentSize().width / 3);
                const Rect cut(third, 0, third, sprite->getContentSize().height);
                sizes["cut " + picture] = Sprite::create(picture, cut)->getContentSize();
            }
        }
        for (const std::string& description : filesIn(m_generated / "Animation", ".ExportJson")) {
            const std::string name = description.substr(0, description.size() - std::string(".ExportJson").size());
            ArmatureDataManager::getInstance()->addArmatureFileInfo(name + "0.png", name + "0.plist", description);
            sizes["armature " + name] = Armature::create(name)->getContentSize();
            ArmatureDataManager::getInstance()->removeArmatureFileInfo(description);
        }
        for (const auto& [file, width, height] :
             {std::tuple{"scoreNumber.png", 100, 200}, std::tuple{"flowerNumber.png", 50, 79}}) {
            LabelAtlas* label = LabelAtlas::create("0123456789", file, width, height, '0');
            sizes[std::string("label ") + file] = label->getContentSize();
            for (std::size_t i = 0; i < 10; ++i) {
                EXPECT_TRUE(label->hasGlyph(i)) << file << " " << i << " in " << set.folder;
                // Each glyph's cell, in points.
                const float scale = label->getTexture()->getContentScale();
                sizes[std::string("glyph ") + file + " " + std::to_string(i)] = label->getGlyphRect(i).size / scale;
            }
        }
        return sizes;
    }

    const fs::path m_generated{PONDLIGHT_RESOURCE_DIR};
};

TEST_P(GeneratedSetsTest, EverythingHasThePlainSetsSizeInPoints)
{
    const Sizes plain = measure(kPlainPictures);
    const Sizes denser = measure(GetParam());
    ASSERT_GT(plain.size(), 300u);
    ASSERT_EQ(denser.size(), plain.size());
    for (const auto& [what, size] : plain) {
        ASSERT_TRUE(denser.count(what)) << what;
        EXPECT_EQ(denser.at(what), size) << what << " from the " << GetParam().folder
                                         << " set: " << denser.at(what).width << " x " << denser.at(what).height;
    }
}

TEST_P(GeneratedSetsTest, ItsPicturesAreDrawnAtItsScale)
{
    UsePictureSet(GetParam());
    for (const char* picture : {"sk_res1.png", "sfxEatRing.png", "flowerNumber.png"}) {
        Texture2D* texture = TextureCache::getInstance()->addImage(picture);
        ASSERT_NE(texture, nullptr) << picture;
        EXPECT_EQ(texture->getContentScale(), GetParam().scale) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(DenserSets, GeneratedSetsTest, ::testing::Values(kMiddlePictures, kDensePictures),
                         [](const ::testing::TestParamInfo<PictureSet>& info) {
                             return info.param.scale == 1.5f ? std::string("OneAndAHalf") : std::string("Double");
                         });

} // namespace
