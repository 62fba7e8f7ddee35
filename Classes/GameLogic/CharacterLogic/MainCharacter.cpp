/*
 * Sets the profile's language number from the device when the singleton is built, and turns that
 * number into the ending of a localized picture's file name. Language numbers without pictures of
 * their own end up with the English ones.
 */
#include "GameLogic/CharacterLogic/MainCharacter.h"

#include <array>

#include "engine/device/Device.h"

namespace Bramblewick {

namespace {

struct LanguageCode {
    std::string_view code;
    int number;
};

// Chinese is told apart by region below; every code missing here is English.
constexpr std::array<LanguageCode, 19> kLanguageCodes{{
    {"en", 0},  {"ja", 10}, {"fr", 3},  {"it", 4},  {"de", 5},  {"es", 6},  {"nl", 7},
    {"ru", 8},  {"ko", 9},  {"hu", 11}, {"pt", 12}, {"ar", 13}, {"nb", 14}, {"pl", 15},
    {"tr", 16}, {"uk", 17}, {"ro", 18}, {"bg", 19}, {"zh", 1},
}};

} // namespace

MainCharacter::MainCharacter()
{
    setLanguageType(LanguageTypeFromText(engine::Device::getInstance()->getCurrentLanguageText()));
}

MainCharacter::~MainCharacter() = default;

// Compares the first two characters, case-sensitively, so "en_US" matches "en"; a text shorter
// than two characters is compared whole, and an empty one gives English.
int MainCharacter::LanguageTypeFromText(std::string_view languageText)
{
    const std::string_view code = languageText.substr(0, 2);
    // Region decides here, so this comes before the table: "zh-TW" gives 2, any other text
    // starting with "zh" gives 1.
    if (code == "zh")
        return languageText.find("TW") != std::string_view::npos ? kLanguageChineseTaiwan : kLanguageChinese;
    for (const LanguageCode& entry : kLanguageCodes)
        if (entry.code == code)
            return entry.number;
    return kLanguageEnglish;
}

const char* MainCharacter::PictureLanguageSuffix(int languageType)
{
    switch (languageType) {
    case kLanguageJapanese:
        return "_Jp.png";
    case kLanguageChinese:
        return ".png";
    case kLanguageChineseTaiwan:
        return "_Tw.png";
    default:
        return "_En.png";
    }
}

std::string MainCharacter::LocalizedPicture(const std::string& baseName)
{
    // Without a profile (only in tools that skip the launch) the English pictures are the safe choice.
    const int language = IsSingletonCreated() ? ms_singletonInstance->getLanguageType() : kLanguageEnglish;
    // The suffix brings the extension, so baseName must come without one.
    return baseName + PictureLanguageSuffix(language);
}

} // namespace Bramblewick
