// The throw timing: the first-throw delay of the phases that have one, the phase's end, the fire-ball streak and
// the love book that replaces one throw's item.
#include "Scene/ThrowDirector.h"

#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

#include <gtest/gtest.h>

#include <vector>

namespace SceneTest {
namespace {

using Bramblewick::ThrowDirector;

/// The step (counting from 1) at which a throw falls due, stepping by 0.25 s against an interval of 1 s.
int FirstThrowStep(ThrowDirector& director, bool delaysFirstThrow)
{
    // Ten steps cover 2.5 s, well past both waits. The 0 returned when nothing falls due can't be
    // mistaken for a step, since counting starts at 1.
    for (int step = 1; step <= 10; ++step) {
        if (director.CountToThrow(0.25f, 10.0f, delaysFirstThrow)) {
            return step;
        }
    }
    return 0;
}

TEST(ThrowDirector, ArmedDelayShortensOnlyTheFirstThrowOfAPhaseThatHasOne)
{
    ThrowDirector director;
    director.EnterPhase(10.0f);
    director.ArmFirstThrowDelay();
    // The wait has to be exceeded, not just reached: step 4 makes exactly 1.0 s and throws
    // nothing, step 5 makes 1.25 s. Sums of 0.25 are exact in a float, so the boundary is
    // dependable.
    EXPECT_EQ(FirstThrowStep(director, false), 5) << "a phase without the delay ignores it";
    EXPECT_TRUE(director.getFirstSpawnPending()) << "and leaves it armed";
    // Each throw restarts the count from zero. If the 0.25 s overshoot of the last wait were
    // carried over, this one would end at step 2 (0.5, then 0.75) instead of 3.
    EXPECT_EQ(FirstThrowStep(director, true), 3) << "0.75 s is past the 0.6 s delay";
    EXPECT_FALSE(director.getFirstSpawnPending());
    EXPECT_EQ(FirstThrowStep(director, true), 5) << "then the interval again";
    EXPECT_FLOAT_EQ(director.getSpawnInterval(), 10.0f);
}

TEST(ThrowDirector, PhaseEndsOnceItsTimeIsBelowZero)
{
    ThrowDirector director;
    director.EnterPhase(0.5f);
    // The time left runs 0.25, 0, -0.25 over the three calls, and only the negative value ends the
    // phase.
    EXPECT_FALSE(director.CountDownPhase(0.25f));
    EXPECT_FALSE(director.CountDownPhase(0.25f)) << "exactly used up is not over yet";
    EXPECT_TRUE(director.CountDownPhase(0.25f));
    director.EnterPhase(1.0f);
    // The new time replaces the -0.25 left over; adding to it would give 0.75.
    EXPECT_FLOAT_EQ(director.getPhaseTimer(), 1.0f);
    EXPECT_FLOAT_EQ(director.getSpawnTimer(), 0.0f);
}

TEST(ThrowDirector, ThirdFireBallInARowBecomesARing)
{
    constexpr int R = Bramblewick::DROP_ITEM_TYPE_RING;
    constexpr int H = Bramblewick::DROP_ITEM_TYPE_HEART;
    constexpr int F = Bramblewick::DROP_ITEM_TYPE_FIREBALL;
    // The third fire ball becomes a ring and clears the streak, so the fourth passes as the first
    // of a new one. The heart clears it too, and the six fire balls after it give two rings.
    const std::vector<int> drawn = {F, F, F, F, H, F, F, F, F, F, F, R};
    const std::vector<int> kept = {F, F, R, F, H, F, F, R, F, F, R, R};
    ThrowDirector director;
    std::vector<int> got;
    for (int kind : drawn) {
        got.push_back(director.CapFireStreak(kind));
    }
    EXPECT_EQ(got, kept);
    // The sequence above ends on a ring, which leaves the count at 0, so one more fire ball is
    // needed for the reset to have something to clear.
    director.CapFireStreak(F);
    director.ResetFireStreak();
    EXPECT_EQ(director.getConsecutiveFireCount(), 0);
}

TEST(ThrowDirector, PendingLoveBookReplacesOneItem)
{
    ThrowDirector director;
    EXPECT_EQ(director.TakeItemKind(Bramblewick::DROP_ITEM_TYPE_HEART), Bramblewick::DROP_ITEM_TYPE_HEART);
    director.setLoveBookPending(1);
    // Taking the item uses up the pending book, so the ring asked for next comes through
    // unchanged.
    EXPECT_EQ(director.TakeItemKind(Bramblewick::DROP_ITEM_TYPE_FIREBALL), Bramblewick::DROP_ITEM_TYPE_LOVEBOOK);
    EXPECT_EQ(director.getLoveBookPending(), 0);
    EXPECT_EQ(director.TakeItemKind(Bramblewick::DROP_ITEM_TYPE_RING), Bramblewick::DROP_ITEM_TYPE_RING);
}

} // namespace
} // namespace SceneTest
