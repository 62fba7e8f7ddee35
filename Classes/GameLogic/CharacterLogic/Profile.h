#pragma once

namespace Bramblewick {

/// The costumes each character has, numbered from 1: only these have pictures.
inline constexpr int kCompanionCostumes = 6;
inline constexpr int kHeroineCostumes = 5;

/// The lasting part of the player's data: what "mainCharacter.xml" keeps, and nothing else. A default Profile is
/// the profile of a fresh launch. MainCharacter holds one beside the run state. Each field has its row, naming
/// its attribute, in Classes/GameLogic/SaveGameLogic/SavedAttributes.cpp.
struct Profile {
    int bestScore = 0;
    int flowerNum = 0;
    /// The companion's costume, 1 to kCompanionCostumes; it also chooses the love interest the rings feed.
    int mhShowIndex = 4;
    /// The heroine's costume, 1 to kHeroineCostumes.
    int skShowIndex = 5;
    /// Bit n set: costume card n of the shop is owned. The heroine's costume 5 and the companion's 4 come owned.
    int clothesUnlockedIndex = 0x300;
    bool isDisableAds = false;
    bool isNeedTutorial = true;
    bool isAppRated = false;
    /// Luck-wheel spins ever made.
    unsigned int luckCircleCount = 0;
    /// The day of the year the free spin was used up, and its year (0 when unknown); see FreeSpinDay.h.
    int loginYearDay = 0;
    int loginYear = 0;
    unsigned int loveStatusCorvane = 0;
    unsigned int loveStatusRennick = 0;
    unsigned int loveStatusHalvery = 0;
    /// 0 the day background, 1 the night one.
    unsigned int sceneIndex = 0;

    bool operator==(const Profile&) const = default;
};

} // namespace Bramblewick
