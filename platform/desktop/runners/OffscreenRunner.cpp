/*
 * Plays the game without a window and saves pictures of it. One step function passes scripted and
 * SDL input to the session, advances it by the fixed frame time and, in a series, paints a picture
 * at regular intervals. The driver, or a plain loop without one, calls it until it returns false.
 * A single picture is painted after that, before the session shuts down.
 */
#include "runners/OffscreenRunner.h"

#include "GameSession.h"
#include "drawing/GamePainter.h"
#include "drawing/SurfaceCanvas.h"
#include "input/InputRouter.h"
#include "input/InputScript.h"
#include "runners/SdlSystem.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform::desktop {

namespace {

// Rounds to the nearest frame, since the quotient can fall just short of a whole number: 0.5 s is
// 30 frames.
long FramesIn(float seconds)
{
    return std::lround(static_cast<double>(seconds) / GameSession::kFrameTime);
}

// Zero padding keeps the names in order of time: picture 1 at frame 90 becomes
// shot-001-0001.50s.png.
std::string SeriesPicture(const std::string& folder, int index, long frame)
{
    char name[64];
    std::snprintf(name, sizeof name, "shot-%03d-%07.2fs.png", index,
                  static_cast<double>(frame) * GameSession::kFrameTime);
    return (std::filesystem::path(folder) / name).string();
}

} // namespace

int RunOffscreen(GameSession& session, const LaunchOptions& options, const FrameDriver& driver)
{
    SdlSystem sdl(SDL_INIT_EVENTS);
    if (!sdl.IsReady())
        return 1;
    const bool series = !options.screenshotDir.empty();
    if (series) {
        std::error_code failure;
        std::filesystem::create_directories(options.screenshotDir, failure);
        if (!std::filesystem::is_directory(options.screenshotDir)) {
            std::fprintf(stderr, "pondlight: cannot use '%s' as a folder\n", options.screenshotDir.c_str());
            return 1;
        }
    }
    const int width = std::max(1, static_cast<int>(std::lround(options.screenWidth * options.pictureScale)));
    const int height = std::max(1, static_cast<int>(std::lround(options.screenHeight * options.pictureScale)));
    SurfaceCanvas canvas(width, height);
    if (!canvas.IsReady()) {
        std::fprintf(stderr, "pondlight: no picture to draw into: %s\n", SDL_GetError());
        return 1;
    }
    GamePainter painter(canvas);
    InputRouter router(session, painter.Card());
    std::optional<InputScript> script;
    if (!options.script.empty()) {
        std::string error;
        script = InputScript::Parse(options.script, error);
    }

    if (!session.Launch()) {
        std::fprintf(stderr, "pondlight: the launch failed\n");
        return 1;
    }

    // The last frame to run: the single picture's moment, the end of a series, or --frames.
    std::optional<long> lastFrame = options.frames;
    // A single moment wins over a series, which runs for 60 s (3600 frames) whatever --frames
    // says; with none of them set, no frame limit applies.
    if (options.at)
        lastFrame = FramesIn(*options.at);
    else if (series)
        lastFrame = FramesIn(60.0f);
    // At least one frame apart: an interval that rounds to zero frames would make the remainder in
    // the step divide by zero.
    const long picturesEvery = series ? std::max(1L, FramesIn(*options.every)) : 0;

    int exitCode = 0, pictures = 0;
    // A failed save sets the exit code but lets the run go on; it uses up no number, so the next
    // picture of a series takes it.
    auto takePicture = [&](const std::string& path) {
        const ScreenFit fit = painter.FitToCanvas();
        painter.Paint(fit);
        if (!canvas.SavePng(path))
            exitCode = 1;
        else
            ++pictures;
    };

    long frame = 0;
    const FrameStep step = [&](float /*driverTime*/) -> bool {
        if (lastFrame && frame >= *lastFrame)
            return false;
        const ScreenFit fit = painter.FitToCanvas();
        router.SetFit(fit);
        // Script time comes from the frame count, not from a running sum, so rounding errors do
        // not pile up over a long run.
        if (script)
            script->Advance(static_cast<float>(frame * static_cast<double>(GameSession::kFrameTime)), fit);
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (!router.Handle(event))
                return false;
        if (!session.StepFrame(GameSession::kFrameTime))
            return false;
        ++frame;
        if (series && frame % picturesEvery == 0)
            takePicture(SeriesPicture(options.screenshotDir, pictures + 1, frame));
        return true;
    };
    if (driver)
        driver(step);
    else
        while (step(GameSession::kFrameTime)) {
        }
    if (!options.screenshot.empty())
        takePicture(options.screenshot);
    session.Shutdown();
    if (pictures > 0) // with the bot playing, stdout holds its lines alone
        std::fprintf(options.bot ? stderr : stdout, "pondlight: %d picture%s after %.2f s of game time\n", pictures,
                     pictures == 1 ? "" : "s", static_cast<double>(frame) * GameSession::kFrameTime);
    return exitCode;
}

} // namespace platform::desktop
