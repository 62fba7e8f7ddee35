#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What the player (the command line, the page's address) asks of one run of the game.
struct LaunchOptions {
    bool headless = false;
    std::optional<long> frames; ///< frames to run; none = until the game ends itself
    std::string dataDir;        ///< writable directory; empty = the engine's default user folder
    int screenWidth = 720;      ///< device screen in pixels
    int screenHeight = 1280;
    std::optional<std::string> language;    ///< device language text; none = from the environment
    std::optional<std::uint64_t> seed;      ///< start of the injected clock; none = the real clock
    std::vector<std::string> resourceRoots; ///< searched in order

    // Off-screen pictures (no display needed) and the window.
    std::string screenshot;     ///< one picture of the moment `at`
    std::string screenshotDir;  ///< a series of pictures, one every `every` seconds
    std::optional<float> at;    ///< game seconds
    std::optional<float> every; ///< game seconds between pictures of a series
    float pictureScale = 1.0f;  ///< picture pixels per screen pixel
    std::string script;         ///< scripted player (InputScript), empty = none
    bool software = false;      ///< the window draws with the software renderer
    bool uncapped = false;      ///< the window does not wait for the frame interval
    bool verbose = false;       ///< the game also prints the log lines it writes to its log file

    bool IsOffscreen() const { return !screenshot.empty() || !screenshotDir.empty() || (headless && !script.empty()); }
    // The auto-player (--bot).
    bool bot = false;
    double botSkill = 1.0;            ///< 0 to 1
    std::optional<int> botRuns;       ///< stop after this many runs
    std::optional<double> botSeconds; ///< or after this much game time
    bool botJson = false;             ///< JSON lines instead of text
    bool botDrawsFrames = false;      ///< the page's auto-player draws every frame it plays, to time the drawing
};

} // namespace platform
