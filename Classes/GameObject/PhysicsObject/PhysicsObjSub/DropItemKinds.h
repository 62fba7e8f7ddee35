#pragma once

#include <iterator>

// The kinds of falling item and everything about each that more than one place reads: the scene throws them,
// the contact rules apply them, the bot and the simulator count them. A new kind is a new enumerator and a row
// here; every `switch` over the kinds lists each one with no `default` (the build fails on a missing case), so
// the compiler then names each place that has to decide what the new kind does.

namespace Bramblewick {

/// The kind of a falling item; the values are those GetDetailTypeIndex reports.
enum EDropItemType : int {
    DROP_ITEM_TYPE_RING = 0,
    DROP_ITEM_TYPE_HEART = 1,
    DROP_ITEM_TYPE_FIREBALL = 2,
    DROP_ITEM_TYPE_LOVEBOOK = 3,
};

/// What an item does to the heroine part it touches.
enum class CatchRule {
    ScoresARing,  ///< a point, the best score, a love point (SunKite::onRingHit)
    GivesAFlower, ///< the heart event: a flower
    Explodes,     ///< the fire-ball event: the part explodes and the run ends
    IsRead,       ///< the love book is taken, with its own sound
};

/// What an item does when it reaches the ground.
enum class LandingRule {
    MakesHerCry,     ///< reported once, after the step: the run ends unless it was caught in that step
    Vanishes,        ///< silently
    CostsLovePoints, ///< "LoveBook_HitGround"
};

/// One row of the table.
struct DropItemKind {
    EDropItemType type;
    const char* name;       ///< in the bot's lines, the simulator's tables and the tests' messages
    const char* picture;    ///< its sheet frame (a ring's depends on whom the companion courts: PhysicsDropCube)
    const char* throwSound; ///< played when the companion throws it from above
    CatchRule onCatch;
    LandingRule onLanding;
    /// Drawn by the phases' throw mixes; a love book instead replaces a throw when the love bar asks for one.
    bool inThrowMix;
};

inline constexpr DropItemKind kDropItemKinds[] = {
    {DROP_ITEM_TYPE_RING, "ring", "Item_Ring.png", "throw_normal.mp3", CatchRule::ScoresARing,
     LandingRule::MakesHerCry, true},
    {DROP_ITEM_TYPE_HEART, "heart", "Item_Heart.png", "throw_normal.mp3", CatchRule::GivesAFlower,
     LandingRule::Vanishes, true},
    {DROP_ITEM_TYPE_FIREBALL, "fireball", "Item_Fire.png", "throw_fireball.mp3", CatchRule::Explodes,
     LandingRule::Vanishes, true},
    {DROP_ITEM_TYPE_LOVEBOOK, "lovebook", "LoveBook.png", "throw_normal.mp3", CatchRule::IsRead,
     LandingRule::CostsLovePoints, false},
};
inline constexpr int kDropItemKindCount = static_cast<int>(std::size(kDropItemKinds));

/// Whether `value` names a kind. Its switch is where a new enumerator first fails to build until it has a row.
constexpr bool IsDropItemType(int value)
{
    switch (static_cast<EDropItemType>(value)) {
    case DROP_ITEM_TYPE_RING:
    case DROP_ITEM_TYPE_HEART:
    case DROP_ITEM_TYPE_FIREBALL:
    case DROP_ITEM_TYPE_LOVEBOOK:
        return true;
    }
    return false;
}

constexpr bool EveryKindHasItsRow()
{
    for (int index = 0; index < kDropItemKindCount; ++index) {
        if (kDropItemKinds[index].type != index || !IsDropItemType(index)) {
            return false;
        }
    }
    return !IsDropItemType(kDropItemKindCount);
}
static_assert(EveryKindHasItsRow(), "one row per kind, in the order of EDropItemType");

/// The row of a kind.
constexpr const DropItemKind& DropItemKindOf(EDropItemType type)
{
    return kDropItemKinds[type];
}

} // namespace Bramblewick
