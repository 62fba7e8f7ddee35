// Loads every generated sheet, armature and particle effect through the engine, so that the generator and
// the engine's parsers cannot drift apart unnoticed.
#include "PictureTestSupport.h"
#include "support/ResourceRoots.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/PlistReader.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"
#include "engine/time/FrameTime.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;
using picture_test::PictureTest;

namespace {

// Lists the bare file names with this exact extension directly inside a folder of the resource
// root, without descending into subfolders. Bare names suffice because the loaders find a file by
// its name. The iterator is opened with an error code, so a missing folder gives an empty list
// instead of an exception; the tests therefore assert that the list is not empty, or their loops
// would pass without checking a thing.
std::vector<std::string> filesIn(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    const std::filesystem::path dir = std::filesystem::path(PONDLIGHT_RESOURCE_DIR) / folder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.path().extension() == extension) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting makes the tests load, and report failures, in the
    // same order on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::string logText(const LogCapture& capture)
{
    std::string text;
    for (const auto& line : capture.lines()) {
        text += line.text + "\n";
    }
    return text;
}

} // namespace

class GeneratedAssetsTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // GTEST_SKIP returns from SetUp and the test body does not run, so a checkout without
        // generated pictures reports skipped tests instead of failures.
        if (!std::filesystem::exists(std::filesystem::path(PONDLIGHT_RESOURCE_DIR) / "Image")) {
            GTEST_SKIP() << "no generated resources in " << PONDLIGHT_RESOURCE_DIR;
        }
        testsupport::UseGameResources();
        runScene();
    }
};

TEST_F(GeneratedAssetsTest, EverySheetLoadsWithFramesInsideItsTexture)
{
    const std::vector<std::string> sheets = filesIn("Image", ".plist");
    ASSERT_FALSE(sheets.empty());
    for (const std::string& sheet : sheets) {
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        // Emptied for each sheet, so that the frame count and the lookups below cannot be
        // satisfied by frames left over from the sheet before.
        cache->removeSpriteFrames();
        LogCapture capture;
        cache->addSpriteFramesWithFile(sheet);
        EXPECT_TRUE(capture.lines().empty()) << sheet << ": " << logText(capture);
        EXPECT_GT(cache->getSpriteFrameCount(), 0u) << sheet;

        // The plist is read a second time, apart from the cache, to learn which frame names the
        // sheet declares; a frame that the cache dropped then shows up as a null lookup.
        PlistValue root;
        std::string error;
        ASSERT_TRUE(PlistReader::readFile(FileUtils::getInstance()->fullPathForFilename(sheet), root, error));
        for (const auto& [name, entry] : root.find("frames")->dict) {
            SpriteFrame* frame = cache->findSpriteFrame(name);
            ASSERT_NE(frame, nullptr) << sheet << " " << name;
            // The rectangle is in texture pixels. Its far edge may equal the texture's size: a
            // frame at x 72 and 72 wide just fits a texture 144 wide.
            const Rect& r = frame->getRect();
            EXPECT_LE(r.getMaxX(), frame->getTexture()->getPixelsWide()) << sheet << " " << name;
            EXPECT_LE(r.getMaxY(), frame->getTexture()->getPixelsHigh()) << sheet << " " << name;
            EXPECT_GT(Sprite::createWithSpriteFrameName(name)->getContentSize().width, 0.0f) << name;
        }
    }
}

TEST_F(GeneratedAssetsTest, EveryArmatureRegistersCreatesAndPlays)
{
    const std::vector<std::string> descriptions = filesIn("Animation", ".ExportJson");
    ASSERT_FALSE(descriptions.empty());
    for (const std::string& description : descriptions) {
        // Cuts the extension off: "Fish.ExportJson" becomes "Fish", whose sheet is then
        // "Fish0.png" with "Fish0.plist". The length cannot underflow, because filesIn returned
        // names with this extension.
        const std::string name = description.substr(0, description.size() - std::string(".ExportJson").size());
        LogCapture capture;
        ArmatureDataManager::getInstance()->addArmatureFileInfo(name + "0.png", name + "0.plist", description);
        Armature* armature = Armature::create(name);
        armature->getAnimation()->playWithIndex(0);
        m_scene->addChild(armature);
        // Runs 0.3 s. The first animation must still be playing afterwards, so one that ends
        // sooner without looping fails the check below.
        step(3, 0.1f);
        EXPECT_TRUE(capture.lines().empty()) << description << ": " << logText(capture);
        EXPECT_GT(armature->getContentSize().width, 0.0f) << description;
        EXPECT_TRUE(armature->getAnimation()->isPlaying()) << description;
        EXPECT_TRUE(armature->getDisplay()->hasPicture()) << description;
        // Taken out and unregistered before the next round, so that each description is tested on
        // its own registration.
        armature->removeFromParent();
        ArmatureDataManager::getInstance()->removeArmatureFileInfo(description);
    }
}

TEST_F(GeneratedAssetsTest, EveryParticleEffectLoadsAndEmits)
{
    const std::vector<std::string> effects = filesIn("SFX", ".plist");
    ASSERT_FALSE(effects.empty());
    const RendererAttachment drawing; // particles are made for a renderer
    for (const std::string& effect : effects) {
        LogCapture capture;
        ParticleSystemQuad* system = ParticleSystemQuad::create(effect);
        m_scene->addChild(system);
        // An effect must have a live particle after these ten frames; one that starts later or has
        // already burnt out fails.
        step(10, engine::kFrameTime);
        EXPECT_TRUE(capture.lines().empty()) << effect << ": " << logText(capture);
        EXPECT_NE(system->getTexture(), nullptr) << effect;
        EXPECT_GT(system->getParticleCount(), 0) << effect;
        system->removeFromParent();
    }
}

TEST_F(GeneratedAssetsTest, GlyphSheetsHoldTheDigits)
{
    for (const auto& [file, width, height] :
         {std::tuple{"scoreNumber.png", 100, 200}, std::tuple{"flowerNumber.png", 50, 79}}) {
        LogCapture capture;
        LabelAtlas* label = LabelAtlas::create("0123456789", file, width, height, '0');
        EXPECT_TRUE(capture.lines().empty()) << file << ": " << logText(capture);
        // The text is the digits in order and the first cell is '0', so index i is both the place
        // in the text and the digit. A digit whose cell lies outside the picture has no glyph.
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_TRUE(label->hasGlyph(i)) << file << " digit " << i;
        }
    }
}
