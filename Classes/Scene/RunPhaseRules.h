#pragma once

#include "Scene/RunPhase.h"

#include <optional>

namespace Bramblewick {

/// A value `base + spread × r` for a fresh uniform draw r; a spread of 0 takes no draw.
struct DrawnSpan {
    float base;
    float spread;
};

/// The arguments of one item-kind draw (SceneMainMenu::GetRadomItemType).
struct ItemDraw {
    int ringPercent;
    int heartPercent;
    int firePercent; ///< never read: a fire ball is whatever the ring and heart shares leave
};

/// What a pair's second item becomes when it is a fire ball like the first.
enum class BothFireBalls { SecondBecomesRing, SecondRedrawn };
/// What it becomes when it is of the same other kind as the first.
enum class SameKind { Kept, SecondBecomesFireBall, FireBallOnEvenSideElseRing };

struct PairFixUp {
    BothFireBalls bothFireBalls;
    ItemDraw redraw; ///< for SecondRedrawn
    SameKind sameKind;
};

/// When a pair's second item is thrown. One that may stay out is drawn, with the first, before the first is
/// thrown; one that always comes is drawn after the first was thrown (the order of the draws is the game's).
enum class SecondThrow { Always, OnOddPercentile, UnlessPercentileIsMultipleOfThree };

/// Everything that tells one run phase from another.
struct RunPhaseRule {
    DrawnSpan duration; ///< seconds
    DrawnSpan interval; ///< tenths of a second between throws, before the run's difficulty offset
    ItemDraw pair;      ///< both items of a pair
    PairFixUp fixUp;
    SecondThrow secondThrow;
    bool fromSide = false;             ///< a thrown fire ball comes in from the side of the screen
    bool setsDifficultyOffset = false; ///< entering it sets the offset for the run from the profile's counters
    bool delaysFirstThrow = false;     ///< the first throw after entering comes after a fixed delay
    bool capsFireStreak = false;       ///< a third fire ball in a row as a pair's first item becomes a ring
    const char* enterSound = nullptr;  ///< played on entering, or null
    /// On an even side percentile a single item of this draw goes to the part the companion walks away from,
    /// instead of the pair; the pair (odd percentile) then goes to the right part first.
    std::optional<ItemDraw> singleOnEvenSide = std::nullopt;
    RunPhase next;
    /// When set, a percentile drawn on every frame picks this phase instead of `next` when it is odd.
    std::optional<RunPhase> nextOnOddPercentile = std::nullopt;
};

const RunPhaseRule& RunPhaseRuleOf(RunPhase phase);

/// The kind a draw gives for a percentile p in [0, 100): a ring below the ring share, a heart up to ring + heart
/// inclusive (one percentile more than its share), a fire ball above.
int ItemKindAtPercentile(const ItemDraw& draw, int percentile);

/// The second item of a pair after the fix-up, or nullopt when it must be drawn again from `fixUp.redraw`.
std::optional<int> FixedSecondItem(const PairFixUp& fixUp, int first, int second, int sidePercentile);

/// Whether the second item of a pair comes, given the percentile drawn for it (unused for Always).
bool SecondItemComes(SecondThrow rule, int percentile);

} // namespace Bramblewick
