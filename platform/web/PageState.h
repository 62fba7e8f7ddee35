#pragma once

#include "ScreenFit.h"

#include <string>

namespace platform::web {

/// What the page's test hook (window.pondlight.state()) reports of the game: which screen shows, whether each
/// heroine part is raised, the counters, the picture set drawn with, and the buttons a player could press (at CSS
/// pixels of the page), with the drawn widths of the buttons and of the heroine's left part in design points
/// beside the visible width.
struct PageCounters {
    long frame = 0;    ///< frames stepped
    int runsEnded = 0; ///< runs finished since the page was opened
    int quads = 0;     ///< quads of the last frame drawn
    int drawCalls = 0; ///< draw calls they took (one per run of the same picture and blending)
    bool adShowing = false;
    bool loading = false;
    double botPlayMs = -1.0; ///< the auto-player's whole play in wall milliseconds, once it has played (else < 0)
};

/// The state as a JSON object. `fit` places the device screen on the canvas; `cssPerPixel` turns canvas pixels
/// into the page's CSS pixels.
std::string PageStateJson(const PageCounters& counters, const ScreenFit& fit, float cssPerPixel);

} // namespace platform::web
