/*
 * Turns the score of a finished run into updated streak counters, and the counters into a pace for
 * the next run. CountRun reads the profile, applies AfterRun and writes the result back, so it
 * should be called once per run while the profile still holds that run's score.
 */
#include "Scene/DifficultyCounters.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"

namespace Bramblewick {

namespace {
// Tenths of a second added to the throw interval.
constexpr float kSlowerOffset = 0.5f;
constexpr float kNormalOffset = 0.0f;
constexpr float kFasterOffset = -0.5f;
} // namespace

DifficultyCounters DifficultyCounters::Of(const MainCharacter& profile)
{
    // The values must follow the declaration order of the fields.
    return {profile.getReduceDifficultyCount(), profile.getIncreaseDifficultyCount(),
            profile.getIncreaseHardDifficultyCount()};
}

void DifficultyCounters::StoreIn(MainCharacter& profile) const
{
    profile.setReduceDifficultyCount(reduce);
    profile.setIncreaseDifficultyCount(increase);
    profile.setIncreaseHardDifficultyCount(increaseHard);
}

DifficultyCounters DifficultyCounters::AfterRun(int score) const
{
    // A score of 9 raises reduce and clears the others, 15 clears all three, and 60 raises both
    // increase and increaseHard.
    return {score <= kShortRunScore ? reduce + 1 : 0, score >= kLongRunScore ? increase + 1 : 0,
            score >= kVeryLongRunScore ? increaseHard + 1 : 0};
}

float DifficultyCounters::Offset(float previous) const
{
    float offset = previous;
    if (reduce > kRunsBeforeChange) {
        offset = kSlowerOffset;
    } else if (increase > kRunsBeforeChange) {
        offset = kNormalOffset;
    }
    // The faster pace wins over the slower one.
    if (increaseHard > kRunsBeforeChange) {
        // Checked last because very long runs also count as long: counters 0, 2, 2 pass through
        // the normal offset and end at -0.5.
        offset = kFasterOffset;
    }
    return offset;
}

void DifficultyCounters::CountRun(MainCharacter& profile)
{
    Of(profile).AfterRun(profile.getScore()).StoreIn(profile);
}

} // namespace Bramblewick
