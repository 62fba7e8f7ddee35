#include "runners/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include "process/LogFile.h"
#include "process/StderrCapture.h"

#include <cstdio>

namespace platform::desktop {

SdlSystem::SdlSystem(std::uint32_t subsystems)
{
    // Fingers come as fingers; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The video drivers SDL tries print their own complaints (Wayland without XDG_RUNTIME_DIR): they belong in
    // the log, and our own line says what it means.
    StderrCapture driverNoise;
    const bool started = SDL_Init(subsystems) == 0;
    if (started)
        IMG_Init(IMG_INIT_PNG);
    LogLibraryLines("SDL_Init", driverNoise.Lines());
    if (!started) {
        std::fprintf(stderr, "pondlight: SDL could not start: %s\n", SDL_GetError());
        return;
    }
    m_ready = true;
}

SdlSystem::~SdlSystem()
{
    if (m_ready) {
        IMG_Quit();
        SDL_Quit();
    }
}

} // namespace platform::desktop
