// The item mixes of every phase, measured over many seeded throws against the shares that follow from the phase's
// rule.
#include "SceneHarness.h"

#include "Common/GameEvents.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "Scene/ExpectedThrowMix.h"
#include "Scene/ThrowDirector.h"

#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace SceneTest {
namespace {

using Bramblewick::DROP_ITEM_TYPE_FIREBALL;
using Bramblewick::DROP_ITEM_TYPE_HEART;
using Bramblewick::DROP_ITEM_TYPE_RING;
using Bramblewick::KindShares;
using Bramblewick::kDropItemKindCount;
using Bramblewick::kDropItemKinds;
using Bramblewick::RunPhase;
using KindCounts = std::array<int, kDropItemKindCount>;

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
void ExpectShares(const std::string& what, const KindCounts& counts, int total, const KindShares& expected)
{
    ASSERT_GT(total, 0) << what;
    for (const Bramblewick::DropItemKind& kind : kDropItemKinds) {
        const double p = expected[kind.type];
        const double observed = static_cast<double>(counts[kind.type]) / total;
        const double tolerance = 4.5 * std::sqrt(std::max(p * (1.0 - p), 1e-4) / total) + 1e-9;
        EXPECT_NEAR(observed, p, tolerance) << what << ", " << kind.name << " over " << total << " items";
    }
}

struct PhaseCase {
    RunPhase phase;
    State state;
};

void PrintTo(const PhaseCase& phase, std::ostream* os)
{
    *os << Bramblewick::RunPhaseName(phase.phase);
}

class ThrowMix : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(ThrowMix, MatchesThePhaseShares)
{
    const char* name = Bramblewick::RunPhaseName(GetParam().phase);
    const Bramblewick::ThrowMix mix = Bramblewick::ExpectedThrowMix(GetParam().phase);
    const auto throws = ThrowsOf(GetParam().state, 3000, 20251230u);
    KindCounts first{}, second{};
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
    ExpectShares(std::string(name) + " first item", first, total, mix.first);
    ExpectShares(std::string(name) + " second item", second, pairs, mix.second);
    const double p = mix.pairShare;
    EXPECT_NEAR(static_cast<double>(pairs) / total, p, 4.5 * std::sqrt(std::max(p * (1 - p), 1e-4) / total))
        << name << " pairs";
}

// The crazy phase's cap on fire streaks is measured on its own below: the phase is entered afresh so often here
// that its streaks rarely reach the steady state the expected mix assumes.
INSTANTIATE_TEST_SUITE_P(Phases, ThrowMix,
                         ::testing::Values(PhaseCase{RunPhase::Easy, &SceneMainMenu::Run_Easy_State},
                                           PhaseCase{RunPhase::Normal, &SceneMainMenu::Run_Normal_State},
                                           PhaseCase{RunPhase::HarderThanNormal,
                                                     &SceneMainMenu::Run_HarderThanNormal_State},
                                           PhaseCase{RunPhase::Happy, &SceneMainMenu::Run_Happy_State}),
                         [](const ::testing::TestParamInfo<PhaseCase>& info) {
                             return std::string(Bramblewick::RunPhaseName(info.param.phase));
                         });

TEST(ThrowMix, EasyNeverThrowsTwoFireBallsTogether)
{
    const auto throws = ThrowsOf(&SceneMainMenu::Run_Easy_State, 2000, 7u);
    int fireInPairs = 0;
    for (const auto& kinds : throws) {
        if (kinds.size() == 2) {
            EXPECT_FALSE(kinds[0] == DROP_ITEM_TYPE_FIREBALL && kinds[1] == DROP_ITEM_TYPE_FIREBALL);
            fireInPairs += kinds[0] == DROP_ITEM_TYPE_FIREBALL ? 1 : 0;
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
    std::array<KindCounts, kDropItemKindCount> afterFirst{};
    KindCounts firstTotals{};
    KindCounts first{};
    for (const auto& kinds : throws) {
        ASSERT_EQ(kinds.size(), 2u) << "a crazy throw is always a pair";
        if (std::find(phaseStarts.begin(), phaseStarts.end(), index++) != phaseStarts.end()) {
            run = 0; // entering the phase starts the count afresh
        }
        run = kinds[0] == DROP_ITEM_TYPE_FIREBALL ? run + 1 : 0;
        longest = std::max(longest, run);
        ++first[kinds[0]];
        ++firstTotals[kinds[0]];
        ++afterFirst[kinds[0]][kinds[1]];
    }
    EXPECT_EQ(longest, Bramblewick::ThrowDirector::kLongestFireStreak);
    // The heart share of the first item is untouched by the fire-ball rule.
    const Bramblewick::RunPhaseRule& rule = Bramblewick::RunPhaseRuleOf(RunPhase::Crazy);
    const int total = static_cast<int>(throws.size());
    const double heart = static_cast<double>(first[DROP_ITEM_TYPE_HEART]) / total;
    const double heartShare = Bramblewick::SharesOf(rule.pair)[DROP_ITEM_TYPE_HEART];
    EXPECT_NEAR(heart, heartShare, 4.5 * std::sqrt(heartShare * (1 - heartShare) / total));
    // The second item given the first, whatever the side.
    for (const int kind : {DROP_ITEM_TYPE_RING, DROP_ITEM_TYPE_HEART, DROP_ITEM_TYPE_FIREBALL}) {
        ExpectShares(std::string("Crazy after a ") + kDropItemKinds[kind].name, afterFirst[kind], firstTotals[kind],
                     Bramblewick::SecondItemShares(rule, kind, false));
    }
}

TEST(ThrowMix, SeededRunsRepeatExactly)
{
    const auto a = ThrowsOf(&SceneMainMenu::Run_Normal_State, 200, 99u);
    const auto b = ThrowsOf(&SceneMainMenu::Run_Normal_State, 200, 99u);
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace SceneTest
