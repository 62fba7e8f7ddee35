// The whole catalogue through the real engine, looked up by bare name along the
// game's search paths: every picture loads with its catalogued size, every sheet
// frame and armature resolves, every glyph sheet and particle file works, every
// sound exists, and not one log line (the engine's report of a missing or
// malformed file) is written on the way.
#include "AssetFiles.h"
#include "support/ResourceRoots.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ArmatureAnimation.h"
#include "engine/effects/ArmatureDataManager.h"
#include "engine/effects/ParticleSystemQuad.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

namespace assettest {
namespace {

using nlohmann::ordered_json;

// Runs catalogue entries through the engine's own loaders and compares the resulting objects with
// the catalogue. The fixture gives each test fresh caches, the game's search paths and a log
// capture; forEach then hands the entries of one kind to a test's check and returns how many there
// were. The caches are process-wide singletons, so they are dropped both before and after a test,
// and nothing loaded by one test can hide a missing file from the next.
void resetPictureCaches()
{
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
}

class EngineCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The search paths are cleared before the game's are set, so none left by another test can
        // help to find a file.
        engine::FileUtils::getInstance()->reset();
        // As the game runs: art put into the source folder first, the generated placeholders second.
        testsupport::UseGameResources({std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", resourceRoot()});
        resetPictureCaches();
        m_catalogue = loadCatalogue();
        // Capturing starts last, so lines logged while the paths, caches and catalogue are
        // prepared do not count against the test.
        m_log = std::make_unique<engine::LogCapture>();
    }

    void TearDown() override
    {
        // The lines have to be read before the capture is released. TearDown also runs after a
        // fatal failure in the test body, so the log is reported then as well.
        for (const auto& line : m_log->lines())
            ADD_FAILURE() << "log line: " << line.text;
        m_log.reset();
        // The pool is emptied before the caches go, so that objects waiting in it are released
        // while the caches they were made from still exist.
        engine::AutoreleasePool::getInstance()->clear();
        resetPictureCaches();
        engine::FileUtils::getInstance()->reset();
    }

    // A fatal assertion inside check leaves that call alone: the walk goes on with the next entry,
    // and the failed one is still counted. The result is thus the number of entries seen, not
    // passed, and tests compare it with an expected number so that an empty walk cannot succeed.
    template <typename Check>
    int forEach(const char* kind, Check check)
    {
        int count = 0;
        for (const auto& e : m_catalogue.at("entries")) {
            if (e.at("kind") != kind)
                continue;
            // Adds the entry's name to any failure raised in check, whose own messages mostly lack
            // it.
            SCOPED_TRACE(e.at("name").get<std::string>());
            check(e);
            ++count;
        }
        // Pool-held objects are released here, after the last entry, so a check must not keep a
        // sprite or label for use after the walk.
        engine::AutoreleasePool::getInstance()->clear();
        return count;
    }

    // Needed before a sprite is created by frame name. Armature sheets are not taken from this
    // list; their test registers them from the entry itself.
    void addGameSheets()
    {
        for (const auto& s : m_catalogue.at("sheets"))
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(s.at("name"), s.at("texture"));
    }

    static void expectSize(const engine::Size& size, const ordered_json& expected)
    {
        EXPECT_FLOAT_EQ(size.width, expected.at(0).get<float>());
        EXPECT_FLOAT_EQ(size.height, expected.at(1).get<float>());
    }

    ordered_json m_catalogue;
    std::unique_ptr<engine::LogCapture> m_log;
};

TEST_F(EngineCatalogue, EveryPictureFileMakesASpriteOfItsSize)
{
    int count = forEach("picture", [](const ordered_json& e) {
        engine::Sprite* sprite = engine::Sprite::create(e.at("name").get<std::string>());
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getTexture(), nullptr);
        expectSize(sprite->getContentSize(), e.at("size"));
    });
    EXPECT_GT(count, 100);
}

TEST_F(EngineCatalogue, EverySheetFrameResolvesAfterTheSceneLoadsItsFourSheets)
{
    addGameSheets();
    // Shared by both walks below, so a picture listed as a frame as well must resolve by the same
    // name and at the same size from its sheet.
    auto check = [](const ordered_json& e) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(e.at("name").get<std::string>());
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getTexture(), nullptr);
        expectSize(sprite->getContentSize(), e.at("size"));
    };
    EXPECT_GT(forEach("sheet-frame", check), 50);
    // pictures that some screen takes from a sheet are frames as well
    forEach("picture", [&](const ordered_json& e) {
        if (e.contains("alsoFrameIn"))
            check(e);
    });
}

TEST_F(EngineCatalogue, EveryStripFrameCutsFromItsPicture)
{
    forEach("strip", [](const ordered_json& e) {
        const float w = e.at("frame").at(0), h = e.at("frame").at(1);
        for (const auto& p : e.at("frames")) {
            engine::Rect rect(p.at(0).get<float>(), p.at(1).get<float>(), w, h);
            engine::SpriteFrame* frame = engine::SpriteFrame::create(e.at("name").get<std::string>(), rect);
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(frame->getTexture(), nullptr);
            // The far edge counts, not just the corner: a frame at x 200 with width 100 needs a
            // texture at least 300 pixels wide. The catalogue's numbers are used without a scale.
            EXPECT_LE(rect.origin.x + w, frame->getTexture()->getPixelsWide());
            EXPECT_LE(rect.origin.y + h, frame->getTexture()->getPixelsHigh());
        }
    });
}

TEST_F(EngineCatalogue, EveryGlyphSheetHoldsTheDigitsInItsCells)
{
    int count = forEach("glyph-sheet", [](const ordered_json& e) {
        const int cw = e.at("cell").at(0), ch = e.at("cell").at(1);
        const std::string chars = e.at("chars");
        // The label's text is the sheet's whole character list, with its first character as the
        // start, so each listed glyph is looked up. Ten characters in cells 20 wide must give a
        // label 200 wide.
        engine::LabelAtlas* label =
            engine::LabelAtlas::create(chars, e.at("name").get<std::string>(), cw, ch, chars.front());
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_FLOAT_EQ(label->getContentSize().width, float(cw * chars.size()));
        EXPECT_FLOAT_EQ(label->getContentSize().height, float(ch));
        for (size_t i = 0; i < chars.size(); ++i)
            EXPECT_TRUE(label->hasGlyph(i)) << chars[i];
    });
    // An exact count: adding or removing a glyph sheet in the catalogue means changing this number
    // too.
    EXPECT_EQ(count, 2);
}

TEST_F(EngineCatalogue, EveryArmatureRegistersPlaysAndResolvesAllItsFrames)
{
    int count = forEach("armature", [](const ordered_json& e) {
        const std::string name = e.at("name");
        auto* manager = engine::ArmatureDataManager::getInstance();
        // Registration has to come before create, which knows the armature by name alone.
        manager->addArmatureFileInfo(e.at("texture"), e.at("sheet"), e.at("description"));
        ASSERT_NE(manager->getArmatureData(name), nullptr);
        engine::Armature* armature = engine::Armature::create(name);
        ASSERT_NE(armature, nullptr);
        EXPECT_EQ(armature->getArmatureName(), name);
        expectSize(armature->getContentSize(), e.at("size"));
        const auto& animations = e.at("animations");
        // Fatal, because the loop uses one index for both the engine's movements and the
        // catalogue's animations.
        ASSERT_EQ(armature->getArmatureData().movements.size(), animations.size());
        for (size_t a = 0; a < animations.size(); ++a) {
            const auto& frames = armature->framesOfMovement(static_cast<int>(a));
            // The catalogue stores a number of frames here, not a list, so it is compared with the
            // size of the resolved list.
            ASSERT_EQ(frames.size(), animations[a].at("frames").get<size_t>());
            for (engine::SpriteFrame* frame : frames) {
                ASSERT_NE(frame, nullptr);
                ASSERT_NE(frame->getTexture(), nullptr);
                EXPECT_FLOAT_EQ(frame->getRect().size.width, e["size"][0].get<float>());
                EXPECT_FLOAT_EQ(frame->getRect().size.height, e["size"][1].get<float>());
            }
        }
        armature->getAnimation()->playWithIndex(0);
        EXPECT_EQ(armature->getAnimation()->getCurrentMovementIndex(), 0);
        // Registration is undone by description file, while the lookup goes by armature name; the
        // null below shows that the two are linked. It also keeps this entry's data out of the
        // next one's check.
        manager->removeArmatureFileInfo(e.at("description"));
        EXPECT_EQ(manager->getArmatureData(name), nullptr);
    });
    EXPECT_EQ(count, 21);
}

TEST_F(EngineCatalogue, EveryParticleFileGivesAnEffectWithItsTexture)
{
    int count = forEach("particle", [](const ordered_json& e) {
        engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(e.at("name").get<std::string>());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getTotalParticles(), e.at("params").at("maxParticles").get<int>());
        ASSERT_NE(effect->getTexture(), nullptr);
        // For a particle entry the catalogued size is that of the texture, not of the effect; the
        // width alone is compared here.
        EXPECT_EQ(effect->getTexture()->getPixelsWide(), e.at("size").at(0).get<int>());
    });
    EXPECT_EQ(count, 2);
}

TEST_F(EngineCatalogue, EverySoundIsFoundByItsName)
{
    int count = forEach("sound", [](const ordered_json& e) {
        // Asks whether the search paths lead to the file; the sound is neither decoded nor played.
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(e.at("name").get<std::string>()));
    });
    EXPECT_GT(count, 20);
}

} // namespace
} // namespace assettest
