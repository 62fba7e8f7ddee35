// The auto-player's session of `pondlight --headless --bot --seed 12345 --size 720x1280` (the game set up by the
// same GameSession, the same bot, frames of 1/60 s), timed around the bot's whole play as the page times its own
// (`?bot=1`, and `&draw=1` for drawing every frame), so that bench/web/measure.mjs sets the two side by side.
// Three ways to play it:
//   0 headless: no renderer, as `pondlight --headless --bot` and the page's auto-player without draw=1;
//   1 drawn: every frame drawn by the software renderer into a 720x1280 picture in memory, only the tiles that
//     changed, as the desktop window draws;
//   2 drawn whole: the same, every frame drawn whole, as the page's WebGL does.
// Counters: frames, us_per_frame (the whole play), and when drawing step_us and draw_us (the game's frame with
// the bot's look, and the painting with its present).

#include "GameSession.h"
#include "drawing/GamePainter.h"
#include "drawing/SurfaceCanvas.h"
#include "runners/BotMode.h"

#include "bot/BotSession.h"
#include "support/EngineReset.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

enum class Drawing { Headless = 0, Drawn = 1, DrawnWhole = 2 };

constexpr std::uint64_t kSeed = 12345;
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

platform::LaunchOptions SessionOptions(int runs)
{
    platform::LaunchOptions options;
    options.headless = true;
    options.bot = true;
    options.seed = kSeed;
    options.botRuns = runs;
    options.screenWidth = kScreenWidth;
    options.screenHeight = kScreenHeight;
    options.resourceRoots = {std::string(PONDLIGHT_SOURCE_DIR) + "/Resources", PONDLIGHT_RESOURCE_DIR};
    return options;
}

PondlightBot::BotOptions BotOptionsOf(const platform::LaunchOptions& options)
{
    PondlightBot::BotOptions bot;
    bot.seed = options.seed.value_or(1);
    bot.skill = options.botSkill;
    bot.runs = options.botRuns;
    return bot;
}

void BM_BotSession(benchmark::State& state)
{
    const auto drawing = static_cast<Drawing>(state.range(0));
    const int runs = static_cast<int>(state.range(1));
    std::FILE* sink = std::fopen("/dev/null", "w");
    double play = 0.0, stepping = 0.0, painting = 0.0;
    long frames = 0;
    for (auto _ : state) {
        testsupport::ResetEngine();
        platform::LaunchOptions options = SessionOptions(runs);
        const platform::desktop::BotProfileFolder folder(options);
        platform::GameSession session(options);
        std::unique_ptr<platform::desktop::SurfaceCanvas> canvas;
        std::unique_ptr<platform::desktop::GamePainter> painter;
        if (drawing != Drawing::Headless) {
            canvas = std::make_unique<platform::desktop::SurfaceCanvas>(kScreenWidth, kScreenHeight);
            painter = std::make_unique<platform::desktop::GamePainter>(*canvas);
            painter->SetRedrawChangesOnly(drawing == Drawing::Drawn);
        }
        if (!folder.IsReady() || (canvas && !canvas->IsReady()) || !session.Launch()) {
            state.SkipWithError("the session did not start");
            break;
        }
        long sessionFrames = 0;
        PondlightBot::BotSession bot(
            BotOptionsOf(options),
            [&](float dt) {
                ++sessionFrames;
                if (!painter)
                    return session.StepFrame(dt);
                const Clock::time_point start = Clock::now();
                const bool goesOn = session.StepFrame(dt);
                const Clock::time_point stepped = Clock::now();
                painter->Paint(painter->FitToCanvas());
                canvas->Present();
                stepping += Seconds(stepped - start);
                painting += Seconds(Clock::now() - stepped);
                return goesOn;
            },
            sink);
        const Clock::time_point start = Clock::now();
        const int result = bot.Play();
        play += Seconds(Clock::now() - start);
        frames += sessionFrames;
        session.Shutdown();
        if (result != 0) {
            state.SkipWithError("the bot did not finish its runs");
            break;
        }
    }
    std::fclose(sink);
    const double iterations = static_cast<double>(state.iterations());
    const double perFrame = frames > 0 ? 1e6 / static_cast<double>(frames) : 0.0;
    state.counters["frames"] = iterations > 0 ? static_cast<double>(frames) / iterations : 0.0;
    state.counters["us_per_frame"] = play * perFrame;
    if (drawing != Drawing::Headless) {
        state.counters["step_us"] = stepping * perFrame;
        state.counters["draw_us"] = painting * perFrame;
    }
}
// The logic alone plays the 20 runs; drawn, each frame costs milliseconds, so fewer runs of the same session.
BENCHMARK(BM_BotSession)
    ->ArgNames({"drawing", "runs"})
    ->Args({0, 20})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Args({2, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
