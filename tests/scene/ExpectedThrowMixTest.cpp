// The expected mix worked out from a phase's rule, checked by hand on small made-up rules (the game's own phases
// are measured against it in ThrowMixTest).
#include "Scene/ExpectedThrowMix.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace SceneTest {
namespace {

using namespace Bramblewick;

// (50, 9, 41): half rings, a heart from 50 to 59 (ten percentiles), the other forty fire balls.
constexpr ItemDraw kHalfRings = {50, 9, 41};
constexpr KindShares kHalfRingsShares = {0.5, 0.1, 0.4, 0.0};

RunPhaseRule RuleWith(PairFixUp fixUp, SecondThrow secondThrow)
{
    return {.duration = {1.0f, 0.0f},
            .interval = {1.0f, 0.0f},
            .pair = kHalfRings,
            .fixUp = fixUp,
            .secondThrow = secondThrow,
            .next = RunPhase::Easy};
}

void ExpectShares(const std::string& what, const KindShares& actual, const KindShares& expected)
{
    for (int kind = 0; kind < kDropItemKindCount; ++kind) {
        EXPECT_NEAR(actual[kind], expected[kind], 1e-12) << what << ", " << kDropItemKinds[kind].name;
    }
}

TEST(ExpectedThrowMix, ADrawGivesTheHeartOnePercentileMoreThanItsShare)
{
    ExpectShares("(50, 9, 41)", SharesOf(kHalfRings), kHalfRingsShares);
    ExpectShares("(95, 5, 0)", SharesOf({95, 5, 0}), {0.95, 0.05, 0.0, 0.0});
    ExpectShares("(100, 0, 0)", SharesOf({100, 0, 0}), {1.0, 0.0, 0.0, 0.0});
}

TEST(ExpectedThrowMix, ASecondFireBallBecomingARingOnOddPercentiles)
{
    const ThrowMix mix =
        ExpectedThrowMix(RuleWith({BothFireBalls::SecondBecomesRing, {0, 0, 0}, SameKind::Kept},
                                  SecondThrow::OnOddPercentile));
    ExpectShares("first", mix.first, kHalfRingsShares);
    // After a ring or a heart the draw stands; after a fire ball its forty fire balls are rings:
    // 0.6 × (0.5, 0.1, 0.4) + 0.4 × (0.9, 0.1, 0).
    ExpectShares("second", mix.second, {0.66, 0.10, 0.24, 0.0});
    EXPECT_DOUBLE_EQ(mix.pairShare, 0.5);
    EXPECT_DOUBLE_EQ(mix.ItemsPerThrow(), 1.5);
    ExpectShares("all items", mix.Items(), {0.83 / 1.5, 0.15 / 1.5, 0.52 / 1.5, 0.0});
}

TEST(ExpectedThrowMix, ARedrawnDoubleFireBallAndASameKindDecidedByTheSide)
{
    const RunPhaseRule rule = RuleWith(
        {BothFireBalls::SecondRedrawn, {80, 19, 0}, SameKind::FireBallOnEvenSideElseRing}, SecondThrow::Always);
    // After a ring, a second ring is a fire ball on an even side and stays a ring on an odd one.
    ExpectShares("after a ring, even side", SecondItemShares(rule, DROP_ITEM_TYPE_RING, false), {0, 0.1, 0.9, 0});
    ExpectShares("after a ring, odd side", SecondItemShares(rule, DROP_ITEM_TYPE_RING, true), kHalfRingsShares);
    // After a fire ball, a second one is drawn again from (80, 19, 0): (0.5 + 0.32, 0.1 + 0.08, 0).
    ExpectShares("after a fire ball", SecondItemShares(rule, DROP_ITEM_TYPE_FIREBALL, false), {0.82, 0.18, 0, 0});
    // Over both sides: 0.5 × (0.25, 0.1, 0.65) + 0.1 × (0.55, 0, 0.45) + 0.4 × (0.82, 0.18, 0).
    const ThrowMix mix = ExpectedThrowMix(rule);
    ExpectShares("second", mix.second, {0.508, 0.122, 0.37, 0.0});
    EXPECT_DOUBLE_EQ(mix.pairShare, 1.0);
}

TEST(ExpectedThrowMix, SinglesOnEvenSidesLeaveThePairsTheOddOnes)
{
    RunPhaseRule rule = RuleWith({BothFireBalls::SecondBecomesRing, {0, 0, 0}, SameKind::FireBallOnEvenSideElseRing},
                                 SecondThrow::Always);
    rule.singleOnEvenSide = ItemDraw{20, 29, 0};
    const ThrowMix mix = ExpectedThrowMix(rule);
    // Half singles of (0.2, 0.3, 0.5), half pairs whose first item is (0.5, 0.1, 0.4).
    ExpectShares("first", mix.first, {0.35, 0.2, 0.45, 0.0});
    // A pair's side is always odd, so the same kind twice makes a ring:
    // 0.5 × (0.5, 0.1, 0.4) + 0.1 × (0.6, 0, 0.4) + 0.4 × (0.9, 0.1, 0).
    ExpectShares("second", mix.second, {0.67, 0.09, 0.24, 0.0});
    EXPECT_DOUBLE_EQ(mix.pairShare, 0.5);
}

TEST(ExpectedThrowMix, ASecondItemUnlessAMultipleOfThreeComesSixtySixTimesInAHundred)
{
    const ThrowMix mix =
        ExpectedThrowMix(RuleWith({BothFireBalls::SecondBecomesRing, {0, 0, 0}, SameKind::Kept},
                                  SecondThrow::UnlessPercentileIsMultipleOfThree));
    EXPECT_DOUBLE_EQ(mix.pairShare, 0.66);
}

TEST(ExpectedThrowMix, ACappedFireStreakTurnsTheThirdFireBallInARowIntoARing)
{
    RunPhaseRule rule = RuleWith({BothFireBalls::SecondBecomesRing, {0, 0, 0}, SameKind::Kept}, SecondThrow::Always);
    rule.capsFireStreak = true;
    const ThrowMix mix = ExpectedThrowMix(rule);
    // Streaks of 0, 1 and 2 before a throw weigh 1, 0.4 and 0.16; from the longest a fire ball becomes a ring.
    const double converted = 0.16 / 1.56 * 0.4;
    ExpectShares("first", mix.first, {0.5 + converted, 0.1, 0.4 - converted, 0.0});
}

TEST(ExpectedThrowMix, EveryPhaseOfTheGameThrowsWholeDistributionsAndNoLoveBook)
{
    for (RunPhase phase : kRunPhases) {
        const ThrowMix mix = ExpectedThrowMix(phase);
        for (const KindShares& shares : {mix.first, mix.second, mix.Items()}) {
            EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12) << RunPhaseName(phase);
            EXPECT_EQ(shares[DROP_ITEM_TYPE_LOVEBOOK], 0.0) << RunPhaseName(phase);
        }
    }
}

} // namespace
} // namespace SceneTest
