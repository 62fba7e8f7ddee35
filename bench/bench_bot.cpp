// Simulated game seconds per wall-clock second of a full headless game played by the bot: launch, title, tutorial,
// runs, end pages, continue pages and luck wheels, every frame 1/60 s. And the same play frame by frame: wall time,
// heap allocations (game, engine and bot together) and the share of the time spent inside the Box2D step.

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include "bot/BotSession.h"
#include "bot/RunObserver.h"

#include "GameLogic/PhysicsLogic/PhysicsLogic.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/PhysicsDropCube.h"
#include "GameObject/PhysicsObject/PhysicsObjSub/SunKite.h"

#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Launches the game, or marks the benchmark failed.
bool Launch(benchmark::State& state, BenchSupport::HeadlessGame& game)
{
    if (game.Launch())
        return true;
    state.SkipWithError("launch failed");
    return false;
}

/// The bot of every play here: the same seed, so that each measures the same game.
PondlightBot::BotOptions BenchBot(double skill)
{
    PondlightBot::BotOptions options;
    options.seed = 11;
    options.skill = skill;
    return options;
}

void BM_HeadlessGameWithBot(benchmark::State& state)
{
    const double skill = static_cast<double>(state.range(0)) / 100.0;
    std::FILE* sink = std::fopen("/dev/null", "w");
    double simulated = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
    int runs = 0;
    for (auto _ : state) {
        BenchSupport::HeadlessGame game;
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        if (!Launch(state, game))
            break;
        PondlightBot::BotOptions options = BenchBot(skill);
        options.seconds = 1200.0;
        PondlightBot::BotSession session(
            options, [&](float dt) { return game.Frame(dt); }, sink);
        session.Play();
        game.Shutdown();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        cpu += CpuSeconds() - cpuStart;
        simulated += session.GameSeconds();
        runs += static_cast<int>(session.Runs().size());
    }
    std::fclose(sink);
    state.counters["game_seconds"] = simulated;
    state.counters["runs"] = runs;
    state.counters["sim_seconds_per_wall_second"] = wall > 0 ? simulated / wall : 0.0;
    state.counters["sim_seconds_per_cpu_second"] = cpu > 0 ? simulated / cpu : 0.0;
}
BENCHMARK(BM_HeadlessGameWithBot)->Arg(100)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

/// What tells a steady frame from one where something happens, read without allocating. A steady frame is one
/// of a run in which nothing is thrown, caught or lost, the score and flowers stay, no finger goes down or up, and
/// neither part of the heroine nor any item changes its state or its number of actions.
struct PlayState {
    bool inRun = false;
    int phase = -1;
    int items = 0;
    std::uintptr_t itemSum = 0;
    int score = 0;
    int flowers = 0;
    std::size_t runsFinished = 0;
    long touches = 0;
    std::size_t actions = 0;
    Bramblewick::Fsm<Bramblewick::SunKite>::State parts[2] = {nullptr, nullptr};
    std::array<Bramblewick::Fsm<Bramblewick::PhysicsDropCube>::State, 32> itemStates{};

    bool operator==(const PlayState&) const = default;

    static PlayState Now(std::size_t runsFinished, long touches)
    {
        PlayState state;
        state.runsFinished = runsFinished;
        state.touches = touches;
        Bramblewick::SceneMainMenu* scene = BenchSupport::HeadlessGame::Scene();
        const std::optional<PondlightBot::Phase> phase = PondlightBot::RunObserver::RunPhaseOf(scene);
        state.inRun = phase.has_value();
        state.phase = phase ? static_cast<int>(*phase) : -1;
        if (!scene)
            return state;
        engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
        for (engine::Node* child : scene->getChildren()) {
            if (auto* item = dynamic_cast<Bramblewick::PhysicsDropCube*>(child)) {
                if (state.items < static_cast<int>(state.itemStates.size()))
                    state.itemStates[static_cast<std::size_t>(state.items)] = item->GetFsm()->GetCurrentState();
                ++state.items;
                state.itemSum += reinterpret_cast<std::uintptr_t>(child);
                state.actions = state.actions * 31 + actions->getNumberOfRunningActionsInTarget(item);
            }
        }
        int side = 0;
        for (Bramblewick::SunKite* part : {scene->getLeftSunKite(), scene->getRightSunKite()}) {
            if (part) {
                state.parts[side] = part->GetFsm()->GetCurrentState();
                state.actions = state.actions * 31 + actions->getNumberOfRunningActionsInTarget(part);
            }
            ++side;
        }
        Bramblewick::MainCharacter* profile = Bramblewick::MainCharacter::Singleton();
        state.score = profile->getScore();
        state.flowers = profile->getFlowerNum();
        return state;
    }
};

/// Seconds of the last Box2D step if the world stepped since the last call (its profile is cleared after reading).
double Box2DStepSeconds()
{
    if (!Bramblewick::PhysicsLogic::IsSingletonCreated())
        return 0.0;
    b2World* world = Bramblewick::PhysicsLogic::Singleton()->GetB2World();
    if (!world)
        return 0.0;
    // Box2D times its own step (b2Timer) into the profile; a world that did not step keeps the old figure.
    auto& profile = const_cast<b2Profile&>(world->GetProfile());
    const double seconds = static_cast<double>(profile.step) * 1e-3;
    profile.step = 0.0f;
    return seconds;
}

void BM_HeadlessBotPlayPerFrame(benchmark::State& state)
{
    const int runs = static_cast<int>(state.range(0));
    std::FILE* sink = std::fopen("/dev/null", "w");
    long frames = 0;
    long framesAfterFirstRun = 0;
    long allocationsAfterFirstRun = 0;
    long steadyFrames = 0;
    long steadyAllocations = 0;
    long maxSteadyAllocations = 0;
    double wall = 0.0;
    double inFrames = 0.0;
    double inBox2D = 0.0;
    double bookkeeping = 0.0;
    for (auto _ : state) {
        BenchSupport::HeadlessGame game;
        if (!Launch(state, game))
            break;
        PondlightBot::BotOptions options = BenchBot(1.0);
        options.runs = runs;
        std::size_t runsFinished = 0;
        long touches = 0;
        bool started = false;
        PlayState before;
        long allocationsBefore = 0;
        const auto frame = [&](float dt) {
            // One cycle runs from one call to the next: this game frame, the observer, the bot's look and touches.
            // The bench's own bookkeeping (telling steady frames apart) is timed to be left out of the play's time.
            const auto bookkeepingStart = std::chrono::steady_clock::now();
            const PlayState now = PlayState::Now(runsFinished, touches);
            const long allocationsNow = BenchSupport::g_allocations;
            if (started && runsFinished >= 1 && before.runsFinished >= 1) {
                const long counted = allocationsNow - allocationsBefore;
                ++framesAfterFirstRun;
                allocationsAfterFirstRun += counted;
                if (before.inRun && before == now) {
                    ++steadyFrames;
                    steadyAllocations += counted;
                    maxSteadyAllocations = std::max(maxSteadyAllocations, counted);
                }
            }
            started = true;
            before = now;
            allocationsBefore = allocationsNow;
            const auto start = std::chrono::steady_clock::now();
            const bool going = game.Frame(dt);
            const auto end = std::chrono::steady_clock::now();
            inFrames += std::chrono::duration<double>(end - start).count();
            inBox2D += Box2DStepSeconds();
            ++frames;
            bookkeeping += std::chrono::duration<double>(start - bookkeepingStart).count() +
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - end).count();
            return going;
        };
        // Counts the fingers going down and up; after every listener of the game, and it takes nothing from them.
        auto* fingers = engine::EventListenerTouchAllAtOnce::create();
        fingers->onTouchesBegan = [&](const std::vector<engine::Touch*>&, engine::Event*) { ++touches; };
        fingers->onTouchesEnded = [&](const std::vector<engine::Touch*>&, engine::Event*) { ++touches; };
        fingers->onTouchesCancelled = [&](const std::vector<engine::Touch*>&, engine::Event*) { ++touches; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(fingers, 1000);
        PondlightBot::BotSession session(options, frame, sink);
        session.onRunFinished = [&](const PondlightBot::RunRecord&) { ++runsFinished; };
        BenchSupport::g_countAllocations = true;
        const auto wallStart = std::chrono::steady_clock::now();
        session.Play();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        BenchSupport::g_countAllocations = false;
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(fingers);
        game.Shutdown();
    }
    std::fclose(sink);
    if (frames == 0)
        return;
    state.counters["frames"] = static_cast<double>(frames);
    // The play: the game, the engine and the bot, without the bench's bookkeeping.
    const double play = wall - bookkeeping;
    state.counters["wall_us_per_frame"] = wall / static_cast<double>(frames) * 1e6;
    state.counters["play_us_per_frame"] = play / static_cast<double>(frames) * 1e6;
    state.counters["game_frame_us"] = inFrames / static_cast<double>(frames) * 1e6;
    state.counters["box2d_step_us"] = inBox2D / static_cast<double>(frames) * 1e6;
    state.counters["box2d_share"] = play > 0 ? inBox2D / play : 0.0;
    state.counters["allocs_per_frame_after_run1"] =
        framesAfterFirstRun ? static_cast<double>(allocationsAfterFirstRun) / static_cast<double>(framesAfterFirstRun)
                            : 0.0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["max_allocs_steady_frame"] = static_cast<double>(maxSteadyAllocations);
}
BENCHMARK(BM_HeadlessBotPlayPerFrame)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
