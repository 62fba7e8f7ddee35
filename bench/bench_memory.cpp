// Peak memory of a headless game playing 100 (and 500) runs with the bot: the resident set after every run, to show
// that it stays flat from run to run, and the peak of the whole process (run one length per process: the peak is the
// process's own).

#include "HeadlessGame.h"
#include "ProcessMemory.h"

#include "bot/BotSession.h"

#include "engine/nodes/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

void BM_HundredRunsMemory(benchmark::State& state)
{
    const int kRuns = static_cast<int>(state.range(0));
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::vector<long> residentAfterRun;
    std::vector<long> peakAfterRun;
    const long beforeLaunch = BenchSupport::ResidentKiB();
    for (auto _ : state) {
        BenchSupport::HeadlessGame game;
        if (!game.Launch()) {
            state.SkipWithError("launch failed");
            break;
        }
        game.Frame();
        state.counters["rss_after_first_frame_MiB"] = static_cast<double>(BenchSupport::ResidentKiB()) / 1024.0;
        PondlightBot::BotOptions options;
        options.seed = 5;
        options.skill = 0.75;
        options.runs = kRuns;
        PondlightBot::BotSession session(
            options, [&](float dt) { return game.Frame(dt); }, sink);
        session.onRunFinished = [&](const PondlightBot::RunRecord&) {
            residentAfterRun.push_back(BenchSupport::ResidentKiB());
            peakAfterRun.push_back(BenchSupport::PeakResidentKiB());
        };
        session.Play();
        state.counters["game_seconds"] = session.GameSeconds();
        // Pictures known by their size alone: headless, nothing asks for their pixels.
        state.counters["textures_cached"] = static_cast<double>(engine::TextureCache::getInstance()->getTextureCount());
    }
    std::fclose(sink);
    if (residentAfterRun.size() < 10)
        return;
    const auto MiB = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    const std::size_t last = residentAfterRun.size() - 1;
    state.counters["runs"] = static_cast<double>(residentAfterRun.size());
    state.counters["rss_before_launch_MiB"] = MiB(beforeLaunch);
    state.counters["rss_after_run1_MiB"] = MiB(residentAfterRun.front());
    state.counters["rss_after_run10_MiB"] = MiB(residentAfterRun[9]);
    if (residentAfterRun.size() >= 100) {
        state.counters["rss_after_run100_MiB"] = MiB(residentAfterRun[99]);
        state.counters["peak_after_run100_MiB"] = MiB(peakAfterRun[99]);
    }
    state.counters["rss_after_last_run_MiB"] = MiB(residentAfterRun[last]);
    state.counters["peak_after_run1_MiB"] = MiB(peakAfterRun.front());
    state.counters["peak_after_last_run_MiB"] = MiB(peakAfterRun[last]);
    // Growth from the 10th run on, when every page has been seen once.
    state.counters["rss_growth_per_run_KiB"] =
        static_cast<double>(residentAfterRun[last] - residentAfterRun[9]) / static_cast<double>(last - 9);
    if (const char* table = std::getenv("PONDLIGHT_MEMORY_TABLE")) {
        if (std::FILE* out = std::fopen(table, "w")) {
            std::fprintf(out, "run,rss_kib,peak_kib\n");
            for (std::size_t i = 0; i <= last; ++i)
                std::fprintf(out, "%zu,%ld,%ld\n", i + 1, residentAfterRun[i], peakAfterRun[i]);
            std::fclose(out);
        }
    }
}
BENCHMARK(BM_HundredRunsMemory)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
