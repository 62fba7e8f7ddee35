#pragma once

#include "GameObject/PhysicsObject/PhysicsObjSub/DropItemKinds.h"
#include "Scene/RunPhaseRules.h"

#include <array>

namespace Bramblewick {

/// A share for each kind of item, indexed by EDropItemType; the shares of one distribution add up to 1.
using KindShares = std::array<double, kDropItemKindCount>;

/// What a phase throws, worked out exactly from its rule: the draws' percentages, the fix-up of a pair's second
/// item, how often a second item comes, single throws and the cap on fire streaks (taken at its steady state).
/// The simulator's report and the tests compare what is thrown with it, so the mixes live only in the rules.
struct ThrowMix {
    KindShares first{};    ///< a throw's first (or only) item
    KindShares second{};   ///< its second item, over the throws that have one
    double pairShare = 0;  ///< the share of throws with a second item

    /// The share of each kind among all the items thrown.
    KindShares Items() const;
    double ItemsPerThrow() const { return 1.0 + pairShare; }
};

ThrowMix ExpectedThrowMix(const RunPhaseRule& rule);
ThrowMix ExpectedThrowMix(RunPhase phase);

/// The shares of one draw, over the hundred percentiles.
KindShares SharesOf(const ItemDraw& draw);

/// The second item of a pair whose first item is `first` (the pair's side percentile even or odd).
KindShares SecondItemShares(const RunPhaseRule& rule, int first, bool oddSide);

} // namespace Bramblewick
