#pragma once

#include <string>
#include <string_view>

#include "Scene/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace Bramblewick {

class SunKite;
class MoonHeron;

/// One property: a data member with a public virtual getter and setter.
#define MAIN_CHARACTER_PROPERTY(Type, member, Name, initial) \
private:                                                     \
    Type member = initial;                                   \
                                                             \
public:                                                      \
    virtual Type get##Name() const                           \
    {                                                        \
        return member;                                       \
    }                                                        \
    virtual void set##Name(Type value)                       \
    {                                                        \
        member = value;                                      \
    }

/// The player's profile and the state of the current run. Everyone reads and writes it through
/// MainCharacter::Singleton() at each access; the setters store values unchecked.
class MainCharacter : public engine::Ref {
    BRAMBLEWICK_SINGLETON(MainCharacter);

public:
    virtual ~MainCharacter();

    MAIN_CHARACTER_PROPERTY(bool, m_isRightHold, IsRightHold, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isLeftHold, IsLeftHold, false)
    MAIN_CHARACTER_PROPERTY(SunKite*, m_leftSk, LeftSk, nullptr)
    MAIN_CHARACTER_PROPERTY(SunKite*, m_rightSk, RightSk, nullptr)
    MAIN_CHARACTER_PROPERTY(MoonHeron*, m_mh, Mh, nullptr)
    MAIN_CHARACTER_PROPERTY(int, m_score, Score, 0)
    MAIN_CHARACTER_PROPERTY(int, m_bestScore, BestScore, 0)
    MAIN_CHARACTER_PROPERTY(int, m_flowerNum, FlowerNum, 0)
    MAIN_CHARACTER_PROPERTY(int, m_mhShowIndex, MhShowIndex, 4)
    MAIN_CHARACTER_PROPERTY(int, m_skShowIndex, SkShowIndex, 5)
    MAIN_CHARACTER_PROPERTY(int, m_clothesUnlockedIndex, clothesUnlockedIndex, 0x300)
    MAIN_CHARACTER_PROPERTY(bool, m_isBannerShow, IsBannerShow, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isWideScreen, IsWideScreen, false)
    MAIN_CHARACTER_PROPERTY(float, m_skScale, SkScale, 0.0f)
    MAIN_CHARACTER_PROPERTY(float, m_mhScale, MhScale, 0.0f)
    MAIN_CHARACTER_PROPERTY(engine::Vec2, m_leftSkPos, LeftSkPos, engine::Vec2(0.0f, 0.0f))
    MAIN_CHARACTER_PROPERTY(engine::Vec2, m_rightSkPos, RightSkPos, engine::Vec2(0.0f, 0.0f))
    MAIN_CHARACTER_PROPERTY(bool, m_isDisableBgMusic, IsDisableBgMusic, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isDisableEffectMusic, IsDisableEffectMusic, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isGameRetied, IsGameRetied, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isDisableAds, IsDisableAds, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isNeedTutorial, IsNeedTutorial, true)
    MAIN_CHARACTER_PROPERTY(bool, m_isAppRated, IsAppRated, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isAppRateShowed, IsAppRateShowed, false)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_luckCircleCount, LuckCircleCount, 0u)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_luckCircleChance, LuckCircleChance, 1u)
    MAIN_CHARACTER_PROPERTY(int, m_loginYearDay, LoginYearDay, 0)
    MAIN_CHARACTER_PROPERTY(int, m_reduceDifficultyCount, ReduceDifficultyCount, 0)
    MAIN_CHARACTER_PROPERTY(int, m_increaseDifficultyCount, IncreaseDifficultyCount, 0)
    MAIN_CHARACTER_PROPERTY(int, m_increaseHardDifficultyCount, IncreaseHardDifficultyCount, 0)
    MAIN_CHARACTER_PROPERTY(int, m_languageType, LanguageType, 0)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_loveStatusCorvane, LoveStatusCorvane, 0u)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_loveStatusRennick, LoveStatusRennick, 0u)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_loveStatusHalvery, LoveStatusHalvery, 0u)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_sceneIndex, SceneIndex, 0u)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_endPageShowTime, EndPageShowTime, 0u)
    /// The year of `getLoginYearDay`, 0 when unknown or when no day is stored (see FreeSpinDay.h).
    MAIN_CHARACTER_PROPERTY(int, m_loginYear, LoginYear, 0)

public:
    /// Language numbers the game tells apart; every other number shows the English pictures.
    static constexpr int kLanguageEnglish = 0;
    static constexpr int kLanguageChinese = 1;
    static constexpr int kLanguageChineseTaiwan = 2;
    static constexpr int kLanguageJapanese = 10;

    /// The language number of a device language text such as "zh-TW", "ja" or "en_US".
    static int LanguageTypeFromText(std::string_view languageText);

    /// What a picture's base name gets appended for a language number: "_Jp.png", ".png", "_Tw.png" or "_En.png".
    static const char* PictureLanguageSuffix(int languageType);

    /// The file name of a picture that carries text, for the profile's language ("title_name" -> "title_name_En.png").
    static std::string LocalizedPicture(const std::string& baseName);

private:
    MainCharacter();
};

#undef MAIN_CHARACTER_PROPERTY

} // namespace Bramblewick
