#pragma once

#include <string>
#include <string_view>

#include "GameLogic/CharacterLogic/Profile.h"
#include "Scene/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace Bramblewick {

class SunKite;
class MoonHeron;

/// One property of the run: a data member with a public virtual getter and setter.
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

/// One saved property: a public virtual getter and setter of that field of the profile.
#define MAIN_CHARACTER_SAVED_PROPERTY(field, Name)         \
public:                                                    \
    virtual decltype(Profile::field) get##Name() const     \
    {                                                      \
        return m_profile.field;                            \
    }                                                      \
    virtual void set##Name(decltype(Profile::field) value) \
    {                                                      \
        m_profile.field = value;                           \
    }

/// The player's profile and the state of the current run and of the time since launch. Everyone reads and writes
/// it through MainCharacter::Singleton() at each access; the setters store values unchecked. The saved properties
/// are the fields of its Profile, which the save file reads and writes whole; the others start from their
/// defaults at every launch.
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
    MAIN_CHARACTER_SAVED_PROPERTY(bestScore, BestScore)
    MAIN_CHARACTER_SAVED_PROPERTY(flowerNum, FlowerNum)
    MAIN_CHARACTER_SAVED_PROPERTY(mhShowIndex, MhShowIndex)
    MAIN_CHARACTER_SAVED_PROPERTY(skShowIndex, SkShowIndex)
    MAIN_CHARACTER_SAVED_PROPERTY(clothesUnlockedIndex, clothesUnlockedIndex)
    MAIN_CHARACTER_PROPERTY(bool, m_isBannerShow, IsBannerShow, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isWideScreen, IsWideScreen, false)
    MAIN_CHARACTER_PROPERTY(float, m_skScale, SkScale, 0.0f)
    MAIN_CHARACTER_PROPERTY(float, m_mhScale, MhScale, 0.0f)
    MAIN_CHARACTER_PROPERTY(engine::Vec2, m_leftSkPos, LeftSkPos, engine::Vec2(0.0f, 0.0f))
    MAIN_CHARACTER_PROPERTY(engine::Vec2, m_rightSkPos, RightSkPos, engine::Vec2(0.0f, 0.0f))
    MAIN_CHARACTER_PROPERTY(bool, m_isDisableBgMusic, IsDisableBgMusic, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isDisableEffectMusic, IsDisableEffectMusic, false)
    MAIN_CHARACTER_PROPERTY(bool, m_isGameRetied, IsGameRetied, false)
    MAIN_CHARACTER_SAVED_PROPERTY(isDisableAds, IsDisableAds)
    MAIN_CHARACTER_SAVED_PROPERTY(isNeedTutorial, IsNeedTutorial)
    MAIN_CHARACTER_SAVED_PROPERTY(isAppRated, IsAppRated)
    MAIN_CHARACTER_PROPERTY(bool, m_isAppRateShowed, IsAppRateShowed, false)
    MAIN_CHARACTER_SAVED_PROPERTY(luckCircleCount, LuckCircleCount)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_luckCircleChance, LuckCircleChance, 1u)
    MAIN_CHARACTER_SAVED_PROPERTY(loginYearDay, LoginYearDay)
    MAIN_CHARACTER_PROPERTY(int, m_reduceDifficultyCount, ReduceDifficultyCount, 0)
    MAIN_CHARACTER_PROPERTY(int, m_increaseDifficultyCount, IncreaseDifficultyCount, 0)
    MAIN_CHARACTER_PROPERTY(int, m_increaseHardDifficultyCount, IncreaseHardDifficultyCount, 0)
    MAIN_CHARACTER_PROPERTY(int, m_languageType, LanguageType, 0)
    MAIN_CHARACTER_SAVED_PROPERTY(loveStatusCorvane, LoveStatusCorvane)
    MAIN_CHARACTER_SAVED_PROPERTY(loveStatusRennick, LoveStatusRennick)
    MAIN_CHARACTER_SAVED_PROPERTY(loveStatusHalvery, LoveStatusHalvery)
    MAIN_CHARACTER_SAVED_PROPERTY(sceneIndex, SceneIndex)
    MAIN_CHARACTER_PROPERTY(unsigned int, m_endPageShowTime, EndPageShowTime, 0u)
    /// The year of `getLoginYearDay`, 0 when unknown or when no day is stored (see FreeSpinDay.h).
    MAIN_CHARACTER_SAVED_PROPERTY(loginYear, LoginYear)

public:
    const Profile& GetProfile() const { return m_profile; }
    /// Replaces every saved property at once; the run state is left as it is.
    void SetProfile(const Profile& profile) { m_profile = profile; }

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

    Profile m_profile;
};

#undef MAIN_CHARACTER_PROPERTY
#undef MAIN_CHARACTER_SAVED_PROPERTY

} // namespace Bramblewick
