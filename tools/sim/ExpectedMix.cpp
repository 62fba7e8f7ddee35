#include "sim/ExpectedMix.h"

#include <algorithm>

namespace PondlightSim {

const std::array<const char*, kKinds> kKindNames = {"ring", "heart", "fireball"};

namespace {

constexpr int kRing = 0;
constexpr int kHeart = 1;
constexpr int kFire = 2;

/// The kind drawn for (ring, heart) percentages: a percentile below `ring` is a ring, up to ring + heart a heart
/// (so one more percentile than the heart share), the rest a fire ball.
KindShares Draw(int ring, int heart)
{
    const int heartEnd = std::min(100, ring + heart + 1);
    return {ring / 100.0, (heartEnd - ring) / 100.0, (100 - heartEnd) / 100.0};
}

/// Per-throw expected item counts.
struct ThrowCounts {
    KindShares items{0, 0, 0};
    double throws = 1.0;

    void Add(int kind, double p) { items[kind] += p; }
    void Add(const KindShares& shares, double p)
    {
        for (int kind = 0; kind < kKinds; ++kind)
            items[kind] += shares[kind] * p;
    }
};

/// Second item of the pairs "if both are fire balls the second becomes `bothFire`, else if equal it becomes
/// `sameKind`" with the first item of kind `first`.
KindShares SecondItem(int first, const KindShares& draw, const KindShares& bothFire, const KindShares& sameKind)
{
    KindShares out{0, 0, 0};
    for (int second = 0; second < kKinds; ++second) {
        const double p = draw[second];
        if (first == kFire && second == kFire) {
            for (int kind = 0; kind < kKinds; ++kind)
                out[kind] += p * bothFire[kind];
        } else if (first == second) {
            for (int kind = 0; kind < kKinds; ++kind)
                out[kind] += p * sameKind[kind];
        } else {
            out[second] += p;
        }
    }
    return out;
}

KindShares Only(int kind)
{
    KindShares shares{0, 0, 0};
    shares[kind] = 1.0;
    return shares;
}

/// Two draws of the same shares where two fire balls make the second a ring; the second comes with the chance.
ThrowCounts PairWhereTwoFireBallsMakeARing(const KindShares& draw, double secondChance)
{
    ThrowCounts counts;
    counts.Add(draw, 1.0);
    for (int first = 0; first < kKinds; ++first)
        counts.Add(SecondItem(first, draw, Only(kRing), Only(first)), draw[first] * secondChance);
    return counts;
}

ThrowCounts Easy()
{
    // Two draws of (68, 2, 30); two fire balls make the second a ring; the second comes on an odd percentile.
    return PairWhereTwoFireBallsMakeARing(Draw(68, 2), 0.5);
}

ThrowCounts Normal()
{
    // Always two: (20, 3, 70) twice; two fire balls make the second (90, 10, 0); the same kind twice makes the
    // second a fire ball or a ring, by the side percentile's parity.
    ThrowCounts counts;
    const KindShares draw = Draw(20, 3);
    counts.Add(draw, 1.0);
    const KindShares fireOrRing{0.5, 0.0, 0.5};
    for (int first = 0; first < kKinds; ++first)
        counts.Add(SecondItem(first, draw, Draw(90, 10), fireOrRing), draw[first]);
    return counts;
}

ThrowCounts HarderThanNormal()
{
    // (30, 2, 68) twice, two fire balls make the second a ring; the second comes unless a percentile is a multiple
    // of 3 (34 of the 100).
    return PairWhereTwoFireBallsMakeARing(Draw(30, 2), 0.66);
}

ThrowCounts Crazy()
{
    // The first item is (30, 3, 60) except that a third fire ball in a row becomes a ring; steady state of the
    // count of fire balls in a row (0, 1 or 2 before a throw).
    ThrowCounts counts;
    const KindShares draw = Draw(30, 3);
    const double f = draw[kFire];
    const double w0 = 1.0, w1 = f, w2 = f * f;
    const double total = w0 + w1 + w2;
    const double converted = (w2 / total) * f; // third fire ball in a row
    const KindShares first{draw[kRing] + converted, draw[kHeart], f - converted};
    counts.Add(first, 1.0);
    for (int kind = 0; kind < kKinds; ++kind)
        counts.Add(SecondItem(kind, draw, Draw(95, 5), Only(kFire)), first[kind]);
    return counts;
}

ThrowCounts Happy()
{
    // Even side percentile: one item of (40, 10, 40); odd: (60, 30, 10) twice, two fire balls make the second
    // (70, 30, 0), the same kind twice makes it a fire ball.
    ThrowCounts counts;
    counts.Add(Draw(40, 10), 0.5);
    const KindShares draw = Draw(60, 30);
    counts.Add(draw, 0.5);
    for (int first = 0; first < kKinds; ++first)
        counts.Add(SecondItem(first, draw, Draw(70, 30), Only(kFire)), draw[first] * 0.5);
    return counts;
}

ThrowCounts CountsOf(int phase)
{
    switch (phase) {
    case 0:
        return Easy();
    case 1:
        return Normal();
    case 2:
        return HarderThanNormal();
    case 3:
        return Crazy();
    default:
        return Happy();
    }
}

} // namespace

KindShares ExpectedShares(int phase)
{
    const ThrowCounts counts = CountsOf(phase);
    const double total = counts.items[0] + counts.items[1] + counts.items[2];
    return {counts.items[0] / total, counts.items[1] / total, counts.items[2] / total};
}

double ExpectedItemsPerThrow(int phase)
{
    const ThrowCounts counts = CountsOf(phase);
    return counts.items[0] + counts.items[1] + counts.items[2];
}

} // namespace PondlightSim
