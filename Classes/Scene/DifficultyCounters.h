#pragma once

namespace Bramblewick {

class MainCharacter;

/// The profile's counts of runs in a row that ended short, long and very long, and the throw-interval offset
/// they give the next run: after two short runs the throws come slower, after two long ones at the normal pace
/// again, after two very long ones faster.
struct DifficultyCounters {
    static constexpr int kShortRunScore = 9;     ///< a run that scores at most this is short
    static constexpr int kLongRunScore = 21;     ///< one that scores at least this is long
    static constexpr int kVeryLongRunScore = 51; ///< and at least this, very long
    /// A counter changes the pace once it is above this many runs in a row.
    static constexpr int kRunsBeforeChange = 1;

    int reduce = 0;       ///< short runs in a row
    int increase = 0;     ///< long runs in a row
    int increaseHard = 0; ///< very long runs in a row

    static DifficultyCounters Of(const MainCharacter& profile);
    void StoreIn(MainCharacter& profile) const;

    /// The counters once a run that scored `score` has ended.
    DifficultyCounters AfterRun(int score) const;
    /// The offset for the next run, in tenths of a second of throw interval; `previous` when no count has
    /// reached two.
    float Offset(float previous) const;

    /// Counts the profile's current run (its score) into its counters.
    static void CountRun(MainCharacter& profile);

    bool operator==(const DifficultyCounters&) const = default;
};

} // namespace Bramblewick
