// The cost of one game frame in a busy run phase (both heroine parts, the companion, about ten items in flight)
// against the raw Box2D step of the same bodies built directly with Box2D, and the heap allocations of such frames.
// The raw copy's first step finds every pair and builds every contact from nothing; the game's world has long done
// that, so the fair baseline is the copy's steady step, timed after a few warming steps. Both are reported.

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "RawWorldCopy.h"

#include "bot/AutoPlayer.h"
#include "bot/RunObserver.h"

#include "GameLogic/CharacterLogic/FreeSpinDay.h"
#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/GameObjectManager/GameObjectManager.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "engine/time/FrameTime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

/// Steps of the raw copy before its steady step is timed: the first builds the contacts, the next settle them.
constexpr int kWarmSteps = 4;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;

double TimedStep(b2World& world)
{
    const Clock::time_point start = Clock::now();
    world.Step(engine::kFrameTime, kVelocityIterations, kPositionIterations);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Items the game counts as in flight on screen.
int ItemsInFlight()
{
    Bramblewick::GameObjectManager::GameObjectList items;
    Bramblewick::GameObjectManager::Singleton()->GetGameObjectList(Bramblewick::GAMEOBJECT_TYPE_DROP_ITEM, items);
    return static_cast<int>(items.size());
}

/// The falling items in the scene, to tell a frame with a throw or a catch from a steady one.
std::set<const void*> ItemsInScene()
{
    std::set<const void*> items;
    for (engine::Node* child : BenchSupport::HeadlessGame::Scene()->getChildren()) {
        if (dynamic_cast<Bramblewick::PhysicsDropCube*>(child))
            items.insert(child);
    }
    return items;
}

void BM_BusyRunFrame(benchmark::State& state)
{
    const int busyItems = static_cast<int>(state.range(0));
    BenchSupport::HeadlessGame game;
    if (!game.Launch()) {
        state.SkipWithError("launch failed");
        return;
    }
    // No tutorial and no daily wheel: the play button starts a run.
    Bramblewick::MainCharacter* profile = Bramblewick::MainCharacter::Singleton();
    profile->setIsNeedTutorial(false);
    Bramblewick::MarkFreeSpinUsedUp(*profile, engine::Device::getInstance()->getClock()->localDate(1767225600L));

    // A player who never errs keeps the run going for as long as the benchmark needs.
    PondlightBot::BotSkill skill = PondlightBot::BotSkill::FromLevel(1.0);
    skill.misjudgeChance = 0.0;
    skill.lapsePerSecond = 0.0;
    PondlightBot::AutoPlayer player(skill, 7);
    auto botFrame = [&] {
        player.BeforeFrame(game.Scene(), engine::kFrameTime);
        return game.Frame();
    };

    long frames = 0;
    long steadyFrames = 0;
    long allocations = 0;
    long steadyAllocations = 0;
    double gameSeconds = 0.0;
    double rawSeconds = 0.0;      // steady step of the raw copy
    double rawFirstSeconds = 0.0; // its first step
    long itemsSeen = 0;
    for (auto _ : state) {
        // Play on, untimed, until the run is busy.
        int guard = 0;
        while (!(game.Scene() && PondlightBot::RunObserver::RunPhaseOf(game.Scene()) && ItemsInFlight() >= busyItems)) {
            if (!botFrame() || ++guard > 60 * 600) {
                state.SkipWithError("the run never got busy");
                return;
            }
        }
        // The raw step of the same bodies, on a copy made just before.
        b2World* world = Bramblewick::PhysicsLogic::Singleton()->GetB2World();
        std::unique_ptr<b2World> raw = BenchSupport::CopyWorld(*world);
        rawFirstSeconds += TimedStep(*raw);
        for (int step = 1; step < kWarmSteps; ++step)
            TimedStep(*raw);
        rawSeconds += TimedStep(*raw);

        player.BeforeFrame(game.Scene(), engine::kFrameTime);
        const std::set<const void*> before = ItemsInScene();
        const int scoreBefore = profile->getScore();
        const int flowersBefore = profile->getFlowerNum();
        itemsSeen += ItemsInFlight();
        long counted = 0;
        Clock::time_point start;
        Clock::time_point end;
        {
            BenchSupport::AllocationScope scope;
            start = Clock::now();
            game.Frame();
            end = Clock::now();
            counted = scope.Count();
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        gameSeconds += seconds;
        ++frames;
        allocations += counted;
        if (ItemsInScene() == before && profile->getScore() == scoreBefore &&
            profile->getFlowerNum() == flowersBefore) {
            ++steadyFrames;
            steadyAllocations += counted;
        }
    }
    if (frames == 0)
        return;
    state.counters["game_frame_us"] = gameSeconds / frames * 1e6;
    state.counters["raw_step_us"] = rawSeconds / frames * 1e6;
    state.counters["raw_first_step_us"] = rawFirstSeconds / frames * 1e6;
    state.counters["overhead_ratio"] = rawSeconds > 0 ? gameSeconds / rawSeconds : 0.0;
    state.counters["ratio_to_first_step"] = rawFirstSeconds > 0 ? gameSeconds / rawFirstSeconds : 0.0;
    state.counters["items_in_flight"] = static_cast<double>(itemsSeen) / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0.0;
}
BENCHMARK(BM_BusyRunFrame)->Arg(10)->Arg(8)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
