// Which halves the bot holds for what it sees falling, without delays or mistakes.

#include "bot/HoldPlanner.h"
#include "engine/time/FrameTime.h"

#include <gtest/gtest.h>

namespace BotTest {
namespace {

using PondlightBot::HoldPlanner;
using PondlightBot::ItemSighting;

constexpr auto kRing = Bramblewick::DROP_ITEM_TYPE_RING;
constexpr auto kHeart = Bramblewick::DROP_ITEM_TYPE_HEART;
constexpr auto kFire = Bramblewick::DROP_ITEM_TYPE_FIREBALL;

// The middle at 360 splits the screen for the cases below: x = 150 is on the left, x = 600 on the
// right. With the ground at 0 and a height of 279, her head is at y = 279, the height Falling aims
// for.
PondlightBot::HeroineView Heroine()
{
    PondlightBot::HeroineView view;
    view.middleX = 360;
    view.groundY = 0;
    view.height = 279;
    return view;
}

/// An item falling straight down at `x`, `secondsAway` from the heroine's head.
ItemSighting Falling(Bramblewick::EDropItemType kind, float x, double secondsAway, float vx = 0)
{
    ItemSighting item;
    static int ids = 0;
    item.id = &ids + (++ids % 64);
    item.kind = kind;
    const double g = 15.0 * 32.0;
    const double vy = -300.0;
    // Distance fallen in that time, with y pointing up: for 0.2 s it is 300 * 0.2 + 0.5 * 480 *
    // 0.04 = 69.6, so the item starts at y = 348.6.
    const double drop = -vy * secondsAway + 0.5 * g * secondsAway * secondsAway;
    // `x` is where the item arrives, so a sideways speed is taken back out of the start: arriving
    // at 420 with vx = 200 in 0.3 s means starting at 360.
    item.position = engine::Vec2(x - vx * static_cast<float>(secondsAway), static_cast<float>(279 + drop));
    item.velocity = engine::Vec2(vx, static_cast<float>(vy));
    item.hasVelocity = true;
    return item;
}

struct Case {
    const char* name;
    std::vector<ItemSighting> items;
    // The left half comes first, then the right.
    HoldPlanner::Holds holds;
};

TEST(HoldPlanner, HoldsWhereThingsLandAndHidesFromFireBalls)
{
    // 500 is right of the middle, so the left half is the one expected to be held.
    ItemSighting sideBallFromLeft = Falling(kFire, 500, 0.1);
    sideBallFromLeft.fromSide = true;
    sideBallFromLeft.fromLeft = true; // it jumps onto the right part
    // The pairs with a ring and a fire ball on the same side differ in which lands first: the ring
    // at 0.05 s is still caught, while behind a fire ball at 0.05 s it is given up.
    const Case cases[] = {
        {"nothing falling", {}, {false, false}},
        {"a ring about to land left", {Falling(kRing, 150, 0.2)}, {true, false}},
        {"a heart about to land right", {Falling(kHeart, 600, 0.3)}, {false, true}},
        {"a ring still far away", {Falling(kRing, 150, 1.5)}, {false, false}},
        {"a ring drifting across the middle", {Falling(kRing, 420, 0.3, 200)}, {false, true}},
        {"rings on both halves", {Falling(kRing, 150, 0.2), Falling(kRing, 600, 0.25)}, {true, true}},
        {"a fire ball coming down left", {Falling(kFire, 150, 0.1)}, {false, true}},
        {"a fire ball left, a ring right", {Falling(kFire, 150, 0.1), Falling(kRing, 600, 0.3)}, {false, true}},
        {"a ring left before a fire ball left", {Falling(kRing, 150, 0.05), Falling(kFire, 160, 0.25)}, {true, false}},
        {"a fire ball left before a ring left", {Falling(kFire, 150, 0.05), Falling(kRing, 160, 0.25)}, {false, true}},
        {"a side fire ball from the left edge", {sideBallFromLeft}, {true, false}},
    };
    for (const Case& c : cases) {
        // Called on the class, without a planner, so no BotSkill takes part in the answer.
        const HoldPlanner::Holds holds = HoldPlanner::Ideal(c.items, Heroine(), 0.45);
        EXPECT_EQ(holds, c.holds) << c.name;
    }
}

TEST(HoldPlanner, TheFingersFollowAfterTheReactionDelay)
{
    PondlightBot::BotSkill skill = PondlightBot::BotSkill::FromLevel(1.0);
    skill.reactionDelay = 0.1;
    // With both chances at zero, the delay alone should decide when the finger goes down.
    skill.misjudgeChance = 0.0;
    skill.lapsePerSecond = 0.0;
    std::mt19937_64 random(1);
    HoldPlanner planner(skill, random);
    const std::vector<ItemSighting> ring = {Falling(kRing, 150, 0.3)};
    int framesUntilHeld = 0;
    // Each call is one frame, and the ring stays 0.3 s away throughout. Only calls that do not
    // hold yet are counted, so 6 means held on the seventh call; the limit of 60 ends the loop if
    // it never holds.
    while (!planner.Plan(ring, Heroine(), engine::kFrameTime)[0] && framesUntilHeld < 60)
        ++framesUntilHeld;
    EXPECT_EQ(framesUntilHeld, 6); // 0.1 s at 60 frames a second
}

} // namespace
} // namespace BotTest
