#pragma once

namespace Bramblewick {

class MainCharacter;

/// The profile's counts of runs in a row that ended short, long and very long, and the throw-interval offset
/// they give the next run: after two short runs the throws come slower, after two long ones at the normal pace
/// again, after two very long ones faster.
struct DifficultyCounters {
    int reduce = 0;       ///< runs in a row that scored at most 9
    int increase = 0;     ///< runs in a row that scored at least 21
    int increaseHard = 0; ///< runs in a row that scored at least 51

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
