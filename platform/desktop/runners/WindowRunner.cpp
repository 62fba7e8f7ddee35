#include "runners/WindowRunner.h"

#include "GameSession.h"
#include "drawing/GamePainter.h"
#include "drawing/WindowCanvas.h"
#include "input/InputRouter.h"
#include "input/InputScript.h"
#include "process/Browser.h"
#include "process/LogFile.h"
#include "process/ShutdownSignals.h"
#include "process/StderrCapture.h"
#include "runners/SdlSystem.h"
#include "sound/MixerAudioBackend.h"

#include <SDL.h>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/device/Device.h"
#include "engine/time/Director.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace platform::desktop {

namespace {

constexpr double kLongestStep = 0.25;  // a stall (a dragged window, a debugger) must not throw items through walls
constexpr double kCatchUpFrames = 4.0; // a slow frame or two is made up by the next ones not waiting

class Stopwatch {
public:
    Stopwatch() : m_frequency(static_cast<double>(SDL_GetPerformanceFrequency())), m_start(SDL_GetPerformanceCounter())
    {}
    double Seconds() const { return static_cast<double>(SDL_GetPerformanceCounter() - m_start) / m_frequency; }

private:
    double m_frequency;
    Uint64 m_start;
};

/// SDL falls back to drivers without any screen when there is no display; a window there shows nobody anything
/// (unless one was asked for by name).
bool HasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver)
        return false;
    const std::string_view name(driver);
    return (name != "offscreen" && name != "dummy") || (asked && name == asked);
}

void InstallDeviceServices()
{
    engine::Device::getInstance()->setOpenURLHandler(OpenInBrowser);
}

} // namespace

int RunWindow(GameSession& session, const LaunchOptions& options, const WindowHooks& hooks)
{
    SdlSystem sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (!sdl.IsReady() || !HasDisplay()) {
        std::fprintf(stderr, "pondlight: no display; --headless or --screenshot play without one\n");
        return 1;
    }
    StderrCapture driverNoise; // the graphics drivers may have a word to say about the window and its renderer
    WindowCanvas canvas("Pondlight", options.screenWidth, options.screenHeight, options.software);
    LogLibraryLines("window", driverNoise.Lines());
    if (!canvas.IsReady())
        return 1;
    std::string noSound;
    if (auto audio = MixerAudioBackend::Open(&noSound))
        engine::SimpleAudioEngine::getInstance()->setBackend(std::move(audio));
    InstallDeviceServices();

    GamePainter painter(canvas);
    InputRouter router(session, painter.Card());
    std::optional<InputScript> script;
    if (!options.script.empty()) {
        std::string error;
        script = InputScript::Parse(options.script, error);
    }

    int exitCode = 0;
    if (!session.Launch()) {
        std::fprintf(stderr, "pondlight: the launch failed\n");
        exitCode = 1;
    }

    long frames = 0;
    double gameTime = 0.0, drawing = 0.0;
    double drawnAgain = 0.0; // the share of the output each frame drew, summed
    bool cardWasUp = false;
    const Stopwatch clock;
    double lastFrame = clock.Seconds();
    double nextFrame = lastFrame; // frames are due on a steady beat, so that small sleeps average out
    double steadyFrom = lastFrame;
    // One frame with the measured frame time (the driver's own frame time is not the window's).
    const FrameStep frame = [&](float /*driverTime*/) -> bool {
        const double frameStart = clock.Seconds();
        const double interval = engine::Director::getInstance()->getAnimationInterval();
        const double dt = frames == 0 ? interval : std::clamp(frameStart - lastFrame, 0.0, kLongestStep);
        lastFrame = frameStart;

        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(canvas.Window(), &windowWidth, &windowHeight);
        const ScreenFit fit = ScreenFit::Fit(options.screenWidth, options.screenHeight, windowWidth, windowHeight);
        router.SetFit(fit);
        if (script)
            script->Advance(static_cast<float>(gameTime), fit);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT)
                painter.RedrawAll();
            if (!router.Handle(event))
                return false;
        }
        while (router.IsInBackground() && ShutdownSignal() == 0) { // a signal must not wait for the window's return
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 100) && !router.Handle(event))
                return false;
            lastFrame = nextFrame = clock.Seconds(); // the time away is no frame time
        }
        if (!session.StepFrame(static_cast<float>(dt)))
            return false; // the game ended itself
        gameTime += dt;
        ++frames;

        // An ad covering the screen lifts the fingers that were on the game.
        const bool cardUp = painter.Card().IsShowing();
        if (cardUp && !cardWasUp)
            router.LiftAll();
        cardWasUp = cardUp;

        const double drawStart = clock.Seconds();
        painter.Paint(painter.FitToCanvas());
        canvas.Present();
        if (frames > 1) {
            drawing += clock.Seconds() - drawStart;
            int width = 0, height = 0;
            canvas.OutputSize(width, height);
            if (width > 0 && height > 0)
                drawnAgain += static_cast<double>(painter.RedrawnPixels()) / (static_cast<double>(width) * height);
        } else
            steadyFrom = clock.Seconds(); // the first frame loads the scene's pictures: not counted
        if (hooks.afterFrame)
            hooks.afterFrame();

        if (options.frames && frames >= *options.frames)
            return false;
        nextFrame += interval;
        const double now = clock.Seconds();
        if (now > nextFrame + kCatchUpFrames * interval)
            nextFrame = now; // far behind (a stall): start a new beat instead of rushing to catch up
        if (!options.uncapped && now < nextFrame)
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000.0));
        return true;
    };
    if (exitCode == 0) {
        if (hooks.driver)
            hooks.driver(frame);
        else
            while (frame(GameSession::kFrameTime)) {
            }
    }
    const double seconds = clock.Seconds() - steadyFrom;

    session.Shutdown(); // saves the profile
    engine::SimpleAudioEngine::end();
    if (frames > 1 && seconds > 0.0) {
        const double steady = static_cast<double>(frames - 1);
        // With the bot playing, stdout holds its lines alone.
        std::fprintf(options.bot ? stderr : stdout,
                     "pondlight: %ld frames in %.2f s after the first: %.1f frames per second, %.2f ms drawing a frame "
                     "(%.0f %% of the pixels; %s renderer%s)\n",
                     frames - 1, seconds, steady / seconds, 1000.0 * drawing / steady, 100.0 * drawnAgain / steady,
                     canvas.RendererName().c_str(), noSound.empty() ? "" : "; no sound device");
    }
    return exitCode;
}

} // namespace platform::desktop
