#include "process/Browser.h"

#include "process/StderrCapture.h"

#include <SDL.h>

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace platform::desktop {

namespace {

/// Whether the desktop has the opener SDL hands addresses to. On Linux that is xdg-open on the PATH; SDL starts
/// it detached and reports success even when it is missing, so it is looked for first.
bool HasOpener()
{
#ifdef __linux__
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code ignored;
        const std::filesystem::path opener = std::filesystem::path(folder.empty() ? "." : folder) / "xdg-open";
        const auto status = std::filesystem::status(opener, ignored);
        const auto runnable = std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                              std::filesystem::perms::others_exec;
        if (std::filesystem::is_regular_file(status) &&
            (status.permissions() & runnable) != std::filesystem::perms::none)
            return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

bool OpenInBrowser(const std::string& url)
{
    int result = -1;
    std::string failure = "nothing on this desktop opens web addresses";
    if (HasOpener()) {
        StderrCapture openerNoise; // the opener starts with this standard error: its complaints stay off the terminal
        result = SDL_OpenURL(url.c_str());
        if (result != 0)
            failure = SDL_GetError();
        for (const std::string& line : openerNoise.Lines())
            engine::log("browser: %s", line.c_str());
    }
    if (result == 0)
        return true;
    engine::log("no browser: %s", failure.c_str());
    std::fprintf(stderr, "pondlight: no browser to open %s\n", url.c_str()); // stdout is the mode's own
    std::fflush(stderr);
    return false;
}

} // namespace platform::desktop
