// Simulated game seconds per wall-clock second of a full headless game played by the bot: launch, title, tutorial,
// runs, end pages, continue pages and luck wheels, every frame 1/60 s.

#include "HeadlessGame.h"

#include "bot/BotSession.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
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
        if (!game.Launch()) {
            state.SkipWithError("launch failed");
            break;
        }
        PondlightBot::BotOptions options;
        options.seed = 11;
        options.skill = skill;
        options.seconds = 1200.0;
        PondlightBot::BotSession session(options, [&](float dt) { return game.Frame(dt); }, sink);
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

} // namespace

BENCHMARK_MAIN();
