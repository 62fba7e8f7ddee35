#include "Scene/DifficultyCounters.h"

#include "GameLogic/CharacterLogic/MainCharacter.h"

namespace Bramblewick {

namespace {
constexpr int kShortRunScore = 9;
constexpr int kLongRunScore = 21;
constexpr int kVeryLongRunScore = 51;
// A counter changes the pace once it is above this many runs in a row.
constexpr int kRunsBeforeChange = 1;
constexpr float kSlowerOffset = 0.5f;
constexpr float kNormalOffset = 0.0f;
constexpr float kFasterOffset = -0.5f;
} // namespace

DifficultyCounters DifficultyCounters::Of(const MainCharacter& profile) {
    return {profile.getReduceDifficultyCount(), profile.getIncreaseDifficultyCount(),
            profile.getIncreaseHardDifficultyCount()};
}

void DifficultyCounters::StoreIn(MainCharacter& profile) const {
    profile.setReduceDifficultyCount(reduce);
    profile.setIncreaseDifficultyCount(increase);
    profile.setIncreaseHardDifficultyCount(increaseHard);
}

DifficultyCounters DifficultyCounters::AfterRun(int score) const {
    return {score <= kShortRunScore ? reduce + 1 : 0, score >= kLongRunScore ? increase + 1 : 0,
            score >= kVeryLongRunScore ? increaseHard + 1 : 0};
}

float DifficultyCounters::Offset(float previous) const {
    float offset = previous;
    if (reduce > kRunsBeforeChange) {
        offset = kSlowerOffset;
    } else if (increase > kRunsBeforeChange) {
        offset = kNormalOffset;
    }
    // The faster pace wins over the slower one.
    if (increaseHard > kRunsBeforeChange) {
        offset = kFasterOffset;
    }
    return offset;
}

void DifficultyCounters::CountRun(MainCharacter& profile) {
    Of(profile).AfterRun(profile.getScore()).StoreIn(profile);
}

} // namespace Bramblewick
