/*
 * Records on which day the luck wheel's free spin was used up and answers whether that day is
 * today. Marking and clearing write day and year together, since the check reads both. For the
 * save file, the pair is packed into one number, from which only the year is read back and checked
 * against the separately stored day.
 */
#include "GameLogic/CharacterLogic/FreeSpinDay.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "engine/device/Clock.h"

namespace Bramblewick {

namespace {

constexpr int kDaysField = 1000; // YYYYDDD
constexpr int kLastYearDay = 365;
constexpr int kLastYear = 9999;

bool IsYear(int year)
{
    return year >= 1 && year <= kLastYear;
}

} // namespace

bool IsFreeSpinUsedUp(const MainCharacter& profile, const engine::LocalDate& today)
{
    const int day = profile.getLoginYearDay();
    if (profile.getLoginYear() != 0)
        return profile.getLoginYear() == today.year && day == today.yearDay;
    // No year: a day from a file of an older version, or none at all (a fresh profile, a granted spin).
    return day != 0 && day == today.yearDay;
}

void MarkFreeSpinUsedUp(MainCharacter& profile, const engine::LocalDate& today)
{
    profile.setLoginYearDay(today.yearDay);
    profile.setLoginYear(today.year);
}

void ClearFreeSpinDay(MainCharacter& profile)
{
    profile.setLoginYearDay(0);
    profile.setLoginYear(0);
}

int FreeSpinSavedDate(const Profile& profile)
{
    const int day = profile.loginYearDay;
    // Year 0 fails IsYear, so a cleared day is saved as 0.
    if (!IsYear(profile.loginYear) || day < 0 || day > kLastYearDay)
        return 0;
    // The stored day counts from 0, the saved one from 1: year 2026, day 45 gives 2026046.
    return profile.loginYear * kDaysField + day + 1;
}

int FreeSpinYearFromSavedDate(int savedDate, int yearDay)
{
    if (savedDate <= 0)
        return 0;
    const int year = savedDate / kDaysField;
    const int ordinalDay = savedDate % kDaysField;
    // 2026046 splits into 2026 and 46, and passes only beside yearDay 45.
    if (!IsYear(year) || ordinalDay < 1 || ordinalDay > kLastYearDay + 1 || ordinalDay - 1 != yearDay)
        return 0;
    return year;
}

} // namespace Bramblewick
