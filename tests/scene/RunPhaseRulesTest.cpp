// The rules of a pair of items: what the second becomes beside the first, and when it comes at all.
#include "Scene/RunPhaseRules.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace SceneTest {
namespace {

using namespace Bramblewick;

// Plain ints, the type in which FixUpCase holds its kinds and hands them to FixedSecondItem.
constexpr int kRing = DROP_ITEM_TYPE_RING;
constexpr int kHeart = DROP_ITEM_TYPE_HEART;
constexpr int kFire = DROP_ITEM_TYPE_FIREBALL;

// The cases below never check the three numbers in the middle: a second draw shows only as an
// empty optional, whatever shares it would use.
constexpr PairFixUp kEasy = {BothFireBalls::SecondBecomesRing, {0, 0, 0}, SameKind::Kept};
constexpr PairFixUp kNormal = {BothFireBalls::SecondRedrawn, {90, 10, 0}, SameKind::FireBallOnEvenSideElseRing};
constexpr PairFixUp kCrazy = {BothFireBalls::SecondRedrawn, {95, 5, 0}, SameKind::SecondBecomesFireBall};

// One row of the table: the rule, the kinds drawn first and second, the side number whose parity
// the normal rule reads, and the kind the second must end up as.
struct FixUpCase {
    const char* rule;
    PairFixUp fixUp;
    int first, second, side;
    std::optional<int> expected; ///< none: drawn again
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixUpCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const FixUpCase& c, std::ostream* os)
{
    *os << c.rule << ": " << c.first << " then " << c.second << ", side " << c.side;
}

class SecondItemFixUp : public ::testing::TestWithParam<FixUpCase> {};

// Compares optionals, so a row expecting a redraw fails if any kind comes back, and the other way
// round.
TEST_P(SecondItemFixUp, FollowsThePairsRule)
{
    const FixUpCase& c = GetParam();
    EXPECT_EQ(FixedSecondItem(c.fixUp, c.first, c.second, c.side), c.expected);
}

// Two fire balls are settled by the first member of the rule before the parity counts: kNormal
// with side 0 asks for a redraw, although an even side turns other equal pairs into a fire ball.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SecondItemFixUp,
    ::testing::Values(FixUpCase{"ring rule", kEasy, kFire, kFire, 1, kRing}, // never two fire balls
                      FixUpCase{"ring rule", kEasy, kRing, kRing, 0, kRing}, // other equal pairs stay
                      FixUpCase{"ring rule", kEasy, kHeart, kHeart, 0, kHeart},
                      FixUpCase{"ring rule", kEasy, kRing, kFire, 0, kFire},        // different kinds stay
                      FixUpCase{"by side", kNormal, kFire, kFire, 0, std::nullopt}, // two fire balls: drawn again
                      FixUpCase{"by side", kNormal, kRing, kRing, 4, kFire},        // even side: a fire ball
                      FixUpCase{"by side", kNormal, kHeart, kHeart, 7, kRing},      // odd side: a ring
                      FixUpCase{"by side", kNormal, kFire, kHeart, 3, kHeart},
                      FixUpCase{"fire rule", kCrazy, kFire, kFire, 2, std::nullopt},
                      FixUpCase{"fire rule", kCrazy, kRing, kRing, 1, kFire}, // equal: a fire ball
                      FixUpCase{"fire rule", kCrazy, kHeart, kHeart, 0, kFire},
                      FixUpCase{"fire rule", kCrazy, kHeart, kRing, 0, kRing}));

TEST(SecondItemComes, OnItsPhasesPercentiles)
{
    struct Case {
        SecondThrow rule;
        int percentile;
        bool comes;
    };
    // Zero counts both as even and as a multiple of three, so percentile 0 brings no second item
    // under either conditional rule. 98 tells the two apart: it is even, but 3 * 32 + 2, so only
    // the rule of three lets the item come.
    const Case cases[] = {
        {SecondThrow::Always, 0, true},
        {SecondThrow::Always, 51, true},
        {SecondThrow::OnOddPercentile, 3, true},
        {SecondThrow::OnOddPercentile, 0, false},
        {SecondThrow::OnOddPercentile, 98, false},
        {SecondThrow::UnlessPercentileIsMultipleOfThree, 0, false},
        {SecondThrow::UnlessPercentileIsMultipleOfThree, 99, false},
        {SecondThrow::UnlessPercentileIsMultipleOfThree, 1, true},
        {SecondThrow::UnlessPercentileIsMultipleOfThree, 98, true},
    };
    for (const Case& c : cases) {
        // All rows share this one expectation, so the rule's number and the percentile in the
        // message are what identifies a failing row.
        EXPECT_EQ(SecondItemComes(c.rule, c.percentile), c.comes) << static_cast<int>(c.rule) << " " << c.percentile;
    }
}

} // namespace
} // namespace SceneTest
