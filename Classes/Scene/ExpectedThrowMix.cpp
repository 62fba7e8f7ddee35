#include "Scene/ExpectedThrowMix.h"

#include "Scene/ThrowDirector.h"

#include <cmath>

namespace Bramblewick {

namespace {

constexpr int kPercentiles = 100;

void AddScaled(KindShares& into, const KindShares& shares, double weight)
{
    for (int kind = 0; kind < kDropItemKindCount; ++kind) {
        into[kind] += shares[kind] * weight;
    }
}

/// The chance that a pair's second item comes.
double SecondItemChance(SecondThrow rule)
{
    int comes = 0;
    for (int percentile = 0; percentile < kPercentiles; ++percentile) {
        comes += SecondItemComes(rule, percentile) ? 1 : 0;
    }
    return static_cast<double>(comes) / kPercentiles;
}

/// A pair's first item after the cap on fire streaks: at the steady state of the streak's length before a throw
/// (0 to the longest, each as likely as f to that power), the longest streak turns a fire ball into a ring.
KindShares CappedFirstItem(const KindShares& drawn)
{
    const double f = drawn[DROP_ITEM_TYPE_FIREBALL];
    double total = 0.0;
    for (int streak = 0; streak <= ThrowDirector::kLongestFireStreak; ++streak) {
        total += std::pow(f, streak);
    }
    const double converted = std::pow(f, ThrowDirector::kLongestFireStreak) / total * f;
    KindShares capped = drawn;
    capped[DROP_ITEM_TYPE_FIREBALL] -= converted;
    capped[DROP_ITEM_TYPE_RING] += converted;
    return capped;
}

/// A pair thrown on a side percentile of the given parity: the first item's shares (weighted by `weight`) into
/// `first`, and the second's, weighted by its chance as well, into `second`.
void AddPair(const RunPhaseRule& rule, const KindShares& firstShares, bool oddSide, double weight, ThrowMix& mix)
{
    AddScaled(mix.first, firstShares, weight);
    const double chance = rule.secondThrow == SecondThrow::Always ? 1.0 : SecondItemChance(rule.secondThrow);
    for (int first = 0; first < kDropItemKindCount; ++first) {
        AddScaled(mix.second, SecondItemShares(rule, first, oddSide), firstShares[first] * weight * chance);
    }
    mix.pairShare += weight * chance;
}

} // namespace

KindShares ThrowMix::Items() const
{
    KindShares items{};
    AddScaled(items, first, 1.0);
    AddScaled(items, second, pairShare);
    for (double& share : items) {
        share /= ItemsPerThrow();
    }
    return items;
}

KindShares SharesOf(const ItemDraw& draw)
{
    KindShares shares{};
    for (int percentile = 0; percentile < kPercentiles; ++percentile) {
        shares[ItemKindAtPercentile(draw, percentile)] += 1.0 / kPercentiles;
    }
    return shares;
}

KindShares SecondItemShares(const RunPhaseRule& rule, int first, bool oddSide)
{
    const KindShares drawn = SharesOf(rule.pair);
    KindShares shares{};
    for (int second = 0; second < kDropItemKindCount; ++second) {
        if (drawn[second] == 0.0) {
            continue;
        }
        const std::optional<int> fixed = FixedSecondItem(rule.fixUp, first, second, oddSide ? 1 : 0);
        if (fixed) {
            shares[*fixed] += drawn[second];
        } else {
            AddScaled(shares, SharesOf(rule.fixUp.redraw), drawn[second]);
        }
    }
    return shares;
}

ThrowMix ExpectedThrowMix(const RunPhaseRule& rule)
{
    ThrowMix mix;
    KindShares firstShares = SharesOf(rule.pair);
    if (rule.capsFireStreak) {
        firstShares = CappedFirstItem(firstShares);
    }
    if (rule.singleOnEvenSide) {
        // Even side percentiles throw one item; the pairs come on the odd ones.
        AddScaled(mix.first, SharesOf(*rule.singleOnEvenSide), 0.5);
        AddPair(rule, firstShares, true, 0.5, mix);
    } else {
        AddPair(rule, firstShares, false, 0.5, mix);
        AddPair(rule, firstShares, true, 0.5, mix);
    }
    // `second` was summed over every throw: make it a distribution over the throws that have a second item.
    if (mix.pairShare > 0.0) {
        for (double& share : mix.second) {
            share /= mix.pairShare;
        }
    }
    return mix;
}

ThrowMix ExpectedThrowMix(RunPhase phase)
{
    return ExpectedThrowMix(RunPhaseRuleOf(phase));
}

} // namespace Bramblewick
