// The item mixes of every phase, measured over many seeded throws against the expected shares.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"

#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace SceneTest {
namespace {

using Share = std::array<double, 3>; // ring, heart, fire ball, in percent

/// Plays `throwsWanted` throws of one phase (re-entering it whenever its time is up) and returns them.
/// `phaseStarts`, when given, gets the indexes of the first throws after each entry into the phase.
std::vector<std::vector<int>> ThrowsOf(State phase, int throwsWanted, unsigned seed,
                                       std::vector<size_t>* phaseStarts = nullptr)
{
    GameHarness::Options options;
    options.clockMicroseconds = seed; // the scene seeds the game's generator with it
    GameHarness game(options);
    SceneMainMenu* scene = game.scene();
    engine::NotificationCenter::getInstance()->removeObserver(scene, Bramblewick::Notification::SkEnd);
    scene->GetFsm()->SwitchState(phase);
    game.frame(); // the companion joins the registry
    game.frame();
    ThrowRecorder recorder(scene);
    std::vector<std::vector<int>> throws;
    const float dt = 0.1f; // coarse frames: the mix does not depend on the rhythm
    while (static_cast<int>(throws.size()) < throwsWanted) {
        game.frame(dt);
        std::vector<int> kinds = recorder.collect();
        if (!kinds.empty()) {
            throws.push_back(std::move(kinds));
        }
        if (!scene->GetFsm()->IsCurrentState(phase)) {
            scene->GetFsm()->SwitchState(phase);
            if (phaseStarts) {
                phaseStarts->push_back(throws.size());
            }
        }
    }
    return throws;
}

/// Expects the observed shares of `counts` (out of `total`) within 4.5 standard errors of `expected`.
void ExpectShares(const std::string& what, const std::array<int, 3>& counts, int total, const Share& expected)
{
    ASSERT_GT(total, 0) << what;
    static const char* const kNames[] = {"ring", "heart", "fire ball"};
    for (int kind = 0; kind < 3; ++kind) {
        const double p = expected[kind] / 100.0;
        const double observed = static_cast<double>(counts[kind]) / total;
        const double tolerance = 4.5 * std::sqrt(std::max(p * (1.0 - p), 1e-4) / total) + 1e-9;
        EXPECT_NEAR(observed, p, tolerance) << what << ", " << kNames[kind] << " over " << total << " items";
    }
}

struct PhaseMix {
    const char* name;
    State phase;
    Share first;      ///< the first item of a throw
    Share second;     ///< the second item, when there is one
    double pairShare; ///< percent of throws with two items
};

void PrintTo(const PhaseMix& mix, std::ostream* os)
{
    *os << mix.name;
}

class ThrowMix : public ::testing::TestWithParam<PhaseMix> {};

TEST_P(ThrowMix, MatchesThePhaseShares)
{
    const PhaseMix mix = GetParam();
    const auto throws = ThrowsOf(mix.phase, 3000, 20251230u);
    std::array<int, 3> first{}, second{};
    int pairs = 0;
    for (const auto& kinds : throws) {
        ASSERT_LE(kinds.size(), 2u);
        ++first[kinds[0]];
        if (kinds.size() == 2) {
            ++pairs;
            ++second[kinds[1]];
        }
    }
    const int total = static_cast<int>(throws.size());
    ExpectShares(std::string(mix.name) + " first item", first, total, mix.first);
    ExpectShares(std::string(mix.name) + " second item", second, pairs, mix.second);
    const double p = mix.pairShare / 100.0;
    EXPECT_NEAR(static_cast<double>(pairs) / total, p, 4.5 * std::sqrt(std::max(p * (1 - p), 1e-4) / total))
        << mix.name << " pairs";
}

// GetRadomItemType(r, h, f) gives a ring below r, a heart from r to r + h inclusive, a fire ball above. The pair
// rules: Easy and HarderThanNormal turn a second fire ball into a ring; Normal redraws a double fire ball as
// (90, 10) and turns an equal pair into fire (even side draw) or ring (odd); Happy pairs redraw a double fire
// ball as (70, 30) and turn an equal pair into fire; a Happy single throw uses (40, 10).
INSTANTIATE_TEST_SUITE_P(
    Phases, ThrowMix,
    ::testing::Values(
        PhaseMix{"Easy", &SceneMainMenu::Run_Easy_State, {68, 3, 29}, {76.41, 3, 20.59}, 50},
        PhaseMix{"Normal", &SceneMainMenu::Run_Normal_State, {20, 4, 76}, {70.064, 9.616, 20.32}, 100},
        PhaseMix{"HarderThanNormal", &SceneMainMenu::Run_HarderThanNormal_State, {30, 3, 67}, {74.89, 3, 22.11}, 66},
        PhaseMix{"Happy pairs and singles",
                 &SceneMainMenu::Run_Happy_State,
                 // half single (40, 11, 49), half pair first (60, 31, 9)
                 {50, 21, 29},
                 {24.567, 21.633, 53.8},
                 50}),
    [](const ::testing::TestParamInfo<PhaseMix>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

TEST(ThrowMix, EasyNeverThrowsTwoFireBallsTogether)
{
    const auto throws = ThrowsOf(&SceneMainMenu::Run_Easy_State, 2000, 7u);
    int fireInPairs = 0;
    for (const auto& kinds : throws) {
        if (kinds.size() == 2) {
            EXPECT_FALSE(kinds[0] == Bramblewick::DROP_ITEM_TYPE_FIREBALL &&
                         kinds[1] == Bramblewick::DROP_ITEM_TYPE_FIREBALL);
            fireInPairs += kinds[0] == Bramblewick::DROP_ITEM_TYPE_FIREBALL ? 1 : 0;
        }
    }
    EXPECT_GT(fireInPairs, 100); // fire balls did come in pairs, with a ring beside them
}

TEST(ThrowMix, CrazyTurnsTheThirdFireBallInARowIntoARing)
{
    std::vector<size_t> phaseStarts;
    const auto throws = ThrowsOf(&SceneMainMenu::Run_Crazy_State, 3000, 11u, &phaseStarts);
    int run = 0;
    size_t index = 0;
    int longest = 0;
    std::array<std::array<int, 3>, 3> afterFirst{};
    std::array<int, 3> firstTotals{};
    std::array<int, 3> first{};
    for (const auto& kinds : throws) {
        ASSERT_EQ(kinds.size(), 2u) << "a crazy throw is always a pair";
        if (std::find(phaseStarts.begin(), phaseStarts.end(), index++) != phaseStarts.end()) {
            run = 0; // entering the phase starts the count afresh
        }
        run = kinds[0] == Bramblewick::DROP_ITEM_TYPE_FIREBALL ? run + 1 : 0;
        longest = std::max(longest, run);
        ++first[kinds[0]];
        ++firstTotals[kinds[0]];
        ++afterFirst[kinds[0]][kinds[1]];
    }
    EXPECT_EQ(longest, 2);
    // The heart share of the first item is untouched by the fire-ball rule: (30, 3, 60) gives 4 %.
    const int total = static_cast<int>(throws.size());
    const double heart = static_cast<double>(first[1]) / total;
    EXPECT_NEAR(heart, 0.04, 4.5 * std::sqrt(0.04 * 0.96 / total));
    // The second item given the first: a ring is followed by fire unless a heart is drawn, a heart by ring or
    // fire, a fire ball by a (95, 5) redraw or what was drawn if not fire.
    ExpectShares("Crazy after a ring", afterFirst[0], firstTotals[0], {0, 4, 96});
    ExpectShares("Crazy after a heart", afterFirst[1], firstTotals[1], {30, 0, 70});
    ExpectShares("Crazy after a fire ball", afterFirst[2], firstTotals[2], {92.7, 7.3, 0});
}

TEST(ThrowMix, SeededRunsRepeatExactly)
{
    const auto a = ThrowsOf(&SceneMainMenu::Run_Normal_State, 200, 99u);
    const auto b = ThrowsOf(&SceneMainMenu::Run_Normal_State, 200, 99u);
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace SceneTest
