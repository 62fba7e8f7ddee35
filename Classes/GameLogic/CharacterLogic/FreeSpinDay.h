#pragma once

namespace engine {
struct LocalDate;
}

namespace Bramblewick {

class MainCharacter;
struct Profile;

// The day on which the luck wheel's free spin was used up. The profile keeps it as the day of the year
// (`getLoginYearDay`, 0 to 365, the form every version of the save file understands, 0 also meaning "no day")
// and the year beside it (`getLoginYear`, 0 when unknown). With the year, 1 January is a day like any other and a
// spin made a year ago does not count for today.

/// Whether the free spin of `today` is used up.
bool IsFreeSpinUsedUp(const MainCharacter& profile, const engine::LocalDate& today);
/// The last spin available today was used.
void MarkFreeSpinUsedUp(MainCharacter& profile, const engine::LocalDate& today);
/// A spin was granted (the wheel's spin-again prize, a watched ad): no day is stored.
void ClearFreeSpinDay(MainCharacter& profile);

/// The save file's "loginDate": the stored day as an ISO 8601 ordinal date YYYYDDD (2026001 is 1 January
/// 2026), 0 without a year.
int FreeSpinSavedDate(const Profile& profile);
/// The year of `yearDay` read back from a saved "loginDate"; 0 when the date is missing, malformed, or of another
/// day (the day was then written by a version that keeps no year).
int FreeSpinYearFromSavedDate(int savedDate, int yearDay);

} // namespace Bramblewick
