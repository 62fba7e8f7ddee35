// Launch to the first frame, and the profile file's load (InitData) and save (SaveData).

#include "HeadlessGame.h"

#include "GameLogic/SaveGameLogic/SaveGameLogic.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LaunchToFirstFrame(benchmark::State& state)
{
    BenchSupport::HeadlessGame game;
    for (auto _ : state) {
        if (!game.Launch() || !game.Frame()) {
            state.SkipWithError("launch failed");
            return;
        }
        benchmark::DoNotOptimize(BenchSupport::HeadlessGame::Scene());
        state.PauseTiming();
        game.Shutdown();
        game.Configure(123456);
        state.ResumeTiming();
    }
}
// The first launch of the process decodes every picture; later ones find the engine's caches filled.
BENCHMARK(BM_LaunchToFirstFrame)->Name("BM_LaunchToFirstFrame/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaunchToFirstFrame)->Name("BM_LaunchToFirstFrame/warm")->Unit(benchmark::kMillisecond);

void BM_InitData(benchmark::State& state)
{
    BenchSupport::HeadlessGame game;
    if (!game.Launch() || !game.Frame()) {
        state.SkipWithError("launch failed");
        return;
    }
    Bramblewick::SaveGameLogic::Singleton()->SaveData(); // the file exists: InitData loads it
    for (auto _ : state)
        Bramblewick::SaveGameLogic::Singleton()->InitData();
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMicrosecond);

void BM_SaveData(benchmark::State& state)
{
    BenchSupport::HeadlessGame game;
    if (!game.Launch() || !game.Frame()) {
        state.SkipWithError("launch failed");
        return;
    }
    Bramblewick::MainCharacter* profile = Bramblewick::MainCharacter::Singleton();
    int flowers = 0;
    for (auto _ : state) {
        profile->setFlowerNum(++flowers % 1000); // something new to write each time
        Bramblewick::SaveGameLogic::Singleton()->SaveData();
    }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
