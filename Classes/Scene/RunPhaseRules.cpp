#include "Scene/RunPhaseRules.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

namespace Bramblewick {

namespace {
constexpr PairFixUp kSecondFireBallBecomesRing = {BothFireBalls::SecondBecomesRing, {0, 0, 0}, SameKind::Kept};

// Indexed by RunPhase. An item draw reads (ring, heart, fire) but never its fire share (see ItemDraw).
constexpr RunPhaseRule kRules[kRunPhaseCount] = {
    // Easy: slow; a second item every other throw, never a second fire ball.
    {.duration = {6.0f, 3.0f},
     .interval = {6.0f, 2.0f},
     .pair = {68, 2, 30},
     .fixUp = kSecondFireBallBecomesRing,
     .secondThrow = SecondThrow::OnOddPercentile,
     .fromSide = true,
     .setsDifficultyOffset = true,
     .next = RunPhase::Normal},
    // Normal: fast, always a pair of two different kinds.
    {.duration = {6.0f, 2.0f},
     .interval = {4.0f, 1.0f},
     .pair = {20, 3, 70},
     .fixUp = {BothFireBalls::SecondRedrawn, {90, 10, 0}, SameKind::FireBallOnEvenSideElseRing},
     .secondThrow = SecondThrow::Always,
     .delaysFirstThrow = true,
     .next = RunPhase::HarderThanNormal},
    // HarderThanNormal: mostly fire balls; then either the crazy phase or back to normal.
    {.duration = {9.0f, 3.0f},
     .interval = {6.0f, 1.0f},
     .pair = {30, 2, 68},
     .fixUp = kSecondFireBallBecomesRing,
     .secondThrow = SecondThrow::UnlessPercentileIsMultipleOfThree,
     .fromSide = true,
     .next = RunPhase::Crazy,
     .nextOnOddPercentile = RunPhase::Normal},
    // Crazy: always a pair, and never three fire balls in a row first.
    {.duration = {8.0f, 3.0f},
     .interval = {5.0f, 1.0f},
     .pair = {30, 3, 60},
     .fixUp = {BothFireBalls::SecondRedrawn, {95, 5, 0}, SameKind::SecondBecomesFireBall},
     .secondThrow = SecondThrow::Always,
     .fromSide = true,
     .capsFireStreak = true,
     .enterSound = "comeon.mp3",
     .next = RunPhase::Happy},
    // Happy: five seconds of mostly rings and hearts.
    {.duration = {5.0f, 0.0f},
     .interval = {4.0f, 1.0f},
     .pair = {60, 30, 10},
     .fixUp = {BothFireBalls::SecondRedrawn, {70, 30, 0}, SameKind::SecondBecomesFireBall},
     .secondThrow = SecondThrow::Always,
     .singleOnEvenSide = ItemDraw{40, 10, 40},
     .next = RunPhase::Normal},
};
} // namespace

const RunPhaseRule& RunPhaseRuleOf(RunPhase phase)
{
    return kRules[static_cast<int>(phase)];
}

int ItemKindAtPercentile(const ItemDraw& draw, int percentile)
{
    if (percentile < draw.ringPercent) {
        return DROP_ITEM_TYPE_RING;
    }
    if (percentile <= draw.ringPercent + draw.heartPercent) {
        return DROP_ITEM_TYPE_HEART;
    }
    return DROP_ITEM_TYPE_FIREBALL;
}

std::optional<int> FixedSecondItem(const PairFixUp& fixUp, int first, int second, int sidePercentile)
{
    if (first == DROP_ITEM_TYPE_FIREBALL && second == DROP_ITEM_TYPE_FIREBALL) {
        if (fixUp.bothFireBalls == BothFireBalls::SecondRedrawn) {
            return std::nullopt;
        }
        return DROP_ITEM_TYPE_RING;
    }
    if (first != second) {
        return second;
    }
    switch (fixUp.sameKind) {
    case SameKind::Kept:
        return second;
    case SameKind::SecondBecomesFireBall:
        return DROP_ITEM_TYPE_FIREBALL;
    case SameKind::FireBallOnEvenSideElseRing:
        return sidePercentile % 2 == 0 ? DROP_ITEM_TYPE_FIREBALL : DROP_ITEM_TYPE_RING;
    }
    return second;
}

bool SecondItemComes(SecondThrow rule, int percentile)
{
    switch (rule) {
    case SecondThrow::Always:
        return true;
    case SecondThrow::OnOddPercentile:
        return percentile % 2 == 1;
    case SecondThrow::UnlessPercentileIsMultipleOfThree:
        return percentile % 3 != 0;
    }
    return true;
}

} // namespace Bramblewick
