/*
 * Checks the player profile singleton: the values it holds right after creation, setters that keep
 * whatever they are given, and the path from a device language text to a number and on to a
 * picture file name. Tests that depend on the language set it on the device before
 * CreateSingleton, because construction reads it. The table test calls static functions and needs
 * no profile, while LocalizedPicture takes the number from the live one.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "ShellFixture.h"
#include "engine/device/Device.h"

using namespace Bramblewick;

namespace {
class MainCharacterTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // The profile outlives the test object, so it is destroyed here to keep its values out of
        // the next test. The check covers a test that ends without a profile.
        if (MainCharacter::IsSingletonCreated())
            MainCharacter::DestroySingleton();
        ShellFixture::TearDown();
    }
};
} // namespace

TEST_F(MainCharacterTest, AFreshProfileHoldsTheDefaults)
{
    // Has to come before CreateSingleton: the constructor turns "ja" into the 10 expected below.
    engine::Device::getInstance()->setLanguageText("ja");
    const MainCharacter& p = *MainCharacter::CreateSingleton();
    EXPECT_FALSE(p.getIsRightHold());
    EXPECT_FALSE(p.getIsLeftHold());
    EXPECT_EQ(p.getLeftSk(), nullptr);
    EXPECT_EQ(p.getRightSk(), nullptr);
    EXPECT_EQ(p.getMh(), nullptr);
    EXPECT_EQ(p.getScore(), 0);
    EXPECT_EQ(p.getBestScore(), 0);
    EXPECT_EQ(p.getFlowerNum(), 0);
    EXPECT_EQ(p.getMhShowIndex(), 4);
    EXPECT_EQ(p.getSkShowIndex(), 5);
    // 0x300 is 768, which sets bits 8 and 9 and no others.
    EXPECT_EQ(p.getclothesUnlockedIndex(), 0x300);
    EXPECT_FALSE(p.getIsBannerShow());
    EXPECT_FALSE(p.getIsWideScreen());
    EXPECT_EQ(p.getSkScale(), 0.0f);
    EXPECT_EQ(p.getMhScale(), 0.0f);
    EXPECT_EQ(p.getLeftSkPos(), engine::Vec2(0, 0));
    EXPECT_EQ(p.getRightSkPos(), engine::Vec2(0, 0));
    EXPECT_FALSE(p.getIsDisableBgMusic());
    EXPECT_FALSE(p.getIsDisableEffectMusic());
    EXPECT_FALSE(p.getIsGameRetied());
    EXPECT_FALSE(p.getIsDisableAds());
    EXPECT_TRUE(p.getIsNeedTutorial());
    EXPECT_FALSE(p.getIsAppRated());
    EXPECT_FALSE(p.getIsAppRateShowed());
    EXPECT_EQ(p.getLuckCircleCount(), 0u);
    EXPECT_EQ(p.getLuckCircleChance(), 1u);
    EXPECT_EQ(p.getLoginYearDay(), 0);
    EXPECT_EQ(p.getReduceDifficultyCount(), 0);
    EXPECT_EQ(p.getIncreaseDifficultyCount(), 0);
    EXPECT_EQ(p.getIncreaseHardDifficultyCount(), 0);
    EXPECT_EQ(p.getLanguageType(), 10) << "taken from the device at construction";
    EXPECT_EQ(p.getLoveStatusCorvane(), 0u);
    EXPECT_EQ(p.getLoveStatusRennick(), 0u);
    EXPECT_EQ(p.getLoveStatusHalvery(), 0u);
    EXPECT_EQ(p.getSceneIndex(), 0u);
    EXPECT_EQ(p.getEndPageShowTime(), 0u);
}

TEST_F(MainCharacterTest, SettersStoreValuesUnchecked)
{
    MainCharacter& p = *MainCharacter::CreateSingleton();
    // A negative count and an index far above the default of 5 both come back as given, so range
    // checks are up to the caller.
    p.setFlowerNum(-30);
    p.setSkShowIndex(99);
    p.setLeftSkPos(engine::Vec2(144, 0));
    EXPECT_EQ(p.getFlowerNum(), -30);
    EXPECT_EQ(p.getSkShowIndex(), 99);
    EXPECT_EQ(p.getLeftSkPos(), engine::Vec2(144, 0));
}

struct LanguageCase {
    const char* text;
    int number;
    const char* picture; // for the base name "title_name"
};

// Derives straight from the gtest class and not from the shell fixture, since the two functions
// under test need neither an engine nor a profile.
class LanguageRule : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageRule, DeviceLanguageGivesNumberAndPictureSuffix)
{
    const LanguageCase& c = GetParam();
    EXPECT_EQ(MainCharacter::LanguageTypeFromText(c.text), c.number);
    // The suffix carries the extension as well: 2 gives "_Tw.png" and 1 gives just ".png". It is
    // computed from the expected number, so a wrong number in the check above does not disturb
    // this one.
    EXPECT_EQ(std::string("title_name") + MainCharacter::PictureLanguageSuffix(c.number), c.picture);
}

// Only 1, 2 and 10 have a picture of their own; the other numbers share the English one. "zh-TW"
// and "zh_Hant_TW" both give 2, so either separator works, but "en-TW" gives 0 because the region
// counts only together with "zh". Languages outside the table, such as "sv", and the too short "z"
// also fall back to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageRule,
    testing::Values(LanguageCase{"zh-TW", 2, "title_name_Tw.png"}, LanguageCase{"zh_Hant_TW", 2, "title_name_Tw.png"},
                    LanguageCase{"zh", 1, "title_name.png"}, LanguageCase{"zh-CN", 1, "title_name.png"},
                    LanguageCase{"ja", 10, "title_name_Jp.png"}, LanguageCase{"ja-JP", 10, "title_name_Jp.png"},
                    LanguageCase{"en", 0, "title_name_En.png"}, LanguageCase{"fr", 3, "title_name_En.png"},
                    LanguageCase{"it", 4, "title_name_En.png"}, LanguageCase{"de", 5, "title_name_En.png"},
                    LanguageCase{"es", 6, "title_name_En.png"}, LanguageCase{"nl", 7, "title_name_En.png"},
                    LanguageCase{"ru", 8, "title_name_En.png"}, LanguageCase{"ko", 9, "title_name_En.png"},
                    LanguageCase{"hu", 11, "title_name_En.png"}, LanguageCase{"pt-BR", 12, "title_name_En.png"},
                    LanguageCase{"ar", 13, "title_name_En.png"}, LanguageCase{"nb", 14, "title_name_En.png"},
                    LanguageCase{"pl", 15, "title_name_En.png"}, LanguageCase{"tr", 16, "title_name_En.png"},
                    LanguageCase{"uk", 17, "title_name_En.png"}, LanguageCase{"ro", 18, "title_name_En.png"},
                    LanguageCase{"bg", 19, "title_name_En.png"}, LanguageCase{"sv", 0, "title_name_En.png"},
                    LanguageCase{"en-TW", 0, "title_name_En.png"}, LanguageCase{"", 0, "title_name_En.png"},
                    LanguageCase{"z", 0, "title_name_En.png"}));

TEST_F(MainCharacterTest, LocalizedPictureFollowsTheProfilesLanguage)
{
    engine::Device::getInstance()->setLanguageText("zh-TW");
    MainCharacter::CreateSingleton();
    EXPECT_EQ(MainCharacter::LocalizedPicture("title_name"), "title_name_Tw.png");
    // The suffix is worked out on each call, so a changed number takes effect at once, without a
    // new profile or a change on the device.
    MainCharacter::Singleton()->setLanguageType(10);
    EXPECT_EQ(MainCharacter::LocalizedPicture("title_name"), "title_name_Jp.png");
}
