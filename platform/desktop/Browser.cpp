/*
 * Asks SDL to open an address while capturing stderr, and logs the captured lines before reporting
 * the outcome.
 */
#include "Browser.h"

#include "StderrCapture.h"

#include <SDL.h>

#include "engine/Log.h"

#include <cstdio>

bool OpenInBrowser(const std::string& url)
{
    int result = 0;
    std::string failure;
    {
        StderrCapture openerNoise;
        result = SDL_OpenURL(url.c_str());
        // Copied at once, because later SDL calls can replace the error text.
        if (result != 0)
            failure = SDL_GetError();
        for (const std::string& line : openerNoise.Lines())
            engine::log("browser: %s", line.c_str());
    }
    if (result == 0)
        return true;
    engine::log("no browser: %s", failure.c_str());
    std::printf("pondlight: no browser to open %s\n", url.c_str());
    std::fflush(stdout);
    return false;
}
