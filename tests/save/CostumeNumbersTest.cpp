// The costume numbers of the file: only those with pictures (companion 1 to 6, heroine 1 to 5) are taken; any
// other, or none, loads as a first launch's and is saved so, and both characters are on screen.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/CharacterLogic/Profile.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/MoonHeron.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"
#include "SaveFolder.h"
#include "Scene/SceneMainMenu.h"
#include "engine/core/Log.h"
#include "engine/effects/Armature.h"
#include "support/HeadlessGame.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

using namespace Bramblewick;

namespace {

// What a first launch gives the two characters, and what any unusable number must turn into. The
// saved text is checked further down against the same 4 and 5 written out.
constexpr int kFreshCompanion = 4;
constexpr int kFreshHeroine = 5;

/// A file with the two costume numbers as given; none leaves the attribute out.
std::string FileWith(const std::optional<std::string>& companion, const std::optional<std::string>& heroine)
{
    // The best score of 8 is there as a control: it has to survive while the costume numbers
    // beside it are replaced. Values go in as they are, without escaping.
    std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter bestScore=\"8\"";
    if (companion)
        file += " mhShowIndex=\"" + *companion + "\"";
    if (heroine)
        file += " skShowIndex=\"" + *heroine + "\"";
    return file + "/>\n";
}

// 0 and 7 lie just outside the companion's 1 to 6, and 7 is outside the heroine's 1 to 5 as well.
// "six" is no number at all, and the empty optional leaves the attribute out.
const std::optional<std::string> kWrongNumbers[] = {"0", "-1", "7", "400", "six", std::nullopt};

// Being visible is not enough: an armature without pictures has no size, so both width and height
// must be above zero. A null pointer counts as showing nothing.
bool HasPictures(const engine::Armature* armature)
{
    return armature && armature->isVisible() && armature->getContentSize().width > 0.0f &&
           armature->getContentSize().height > 0.0f;
}

// The part has an armature for each of three states, and one of them with pictures is enough.
bool ShowsPictures(const SunKite* part)
{
    return part && (HasPictures(part->getIdleArmature()) || HasPictures(part->getActiveArmature()) ||
                    HasPictures(part->getCryArmature()));
}

} // namespace

TEST(CostumeNumbers, WithoutACostumeLoadAsAFirstLaunchsAndAreSavedSo)
{
    for (const std::optional<std::string>& wrong : kWrongNumbers) {
        SCOPED_TRACE(wrong.value_or("missing"));
        // A new folder for every value, made before the file is written and InitData() reads it,
        // so that no pass finds what the one before saved.
        SaveFolder folder;
        folder.writeFile(FileWith(wrong, wrong));
        SaveGameLogic::Singleton()->InitData();
        EXPECT_EQ(MainCharacter::Singleton()->getMhShowIndex(), kFreshCompanion);
        EXPECT_EQ(MainCharacter::Singleton()->getSkShowIndex(), kFreshHeroine);
        EXPECT_EQ(MainCharacter::Singleton()->getBestScore(), 8) << "the rest of the file is read as it is";
        SaveGameLogic::Singleton()->SaveData();
        const std::string saved = folder.readFile();
        // The search spans both attributes, so it also holds them next to each other and in this
        // order.
        EXPECT_NE(saved.find("mhShowIndex=\"4\" skShowIndex=\"5\""), std::string::npos) << saved;
    }
}

TEST(CostumeNumbers, TheHeroinesSixthIsNoneOfHers)
{
    SaveFolder folder;
    folder.writeFile(FileWith("6", "6"));
    SaveGameLogic::Singleton()->InitData();
    // The same 6 is kept for the companion and refused for the heroine: each number is measured
    // against its own character's limit.
    EXPECT_EQ(MainCharacter::Singleton()->getMhShowIndex(), 6);
    EXPECT_EQ(MainCharacter::Singleton()->getSkShowIndex(), kFreshHeroine);
}

TEST(CostumeNumbers, EveryCostumeOfEachCharacterIsKept)
{
    // With limits of 6 and 5 this makes 30 files, so a number that is right for one character is
    // tried beside every number of the other.
    for (int companion = 1; companion <= kCompanionCostumes; ++companion) {
        for (int heroine = 1; heroine <= kHeroineCostumes; ++heroine) {
            SaveFolder folder;
            folder.writeFile(FileWith(std::to_string(companion), std::to_string(heroine)));
            SaveGameLogic::Singleton()->InitData();
            EXPECT_EQ(MainCharacter::Singleton()->getMhShowIndex(), companion);
            EXPECT_EQ(MainCharacter::Singleton()->getSkShowIndex(), heroine);
        }
    }
}

TEST(CostumeNumbers, WithoutACostumeBothCharactersAreOnScreen)
{
    for (const std::optional<std::string>& wrong : kWrongNumbers) {
        SCOPED_TRACE(wrong.value_or("missing"));
        const testsupport::TemporaryFolder temporary("costumes");
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the game is launched and reads it.
        std::ofstream(testsupport::SaveFileIn(temporary.path())) << FileWith(wrong, wrong);
        // Starts before the game does, so that lines logged during the launch are caught too.
        engine::LogCapture log;
        Reliability::HeadlessGame::Options options;
        options.writableFolder = temporary.slashed();
        Reliability::HeadlessGame game(options);
        ASSERT_TRUE(game.launched());
        game.frames(60);
        // The cast gives null if another scene is running after the 60 frames, and the asserts
        // stop the test before anything is read through a null pointer.
        const auto* scene = dynamic_cast<SceneMainMenu*>(game.runningScene());
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getMoonHeron(), nullptr);
        EXPECT_TRUE(HasPictures(scene->getMoonHeron()->getArmature()));
        EXPECT_TRUE(ShowsPictures(scene->getLeftSunKite())) << "the title shows the heroine in her left part";
        EXPECT_FALSE(log.contains("Mh0")) << "no picture of a costume that is not there is looked for";
    }
}
