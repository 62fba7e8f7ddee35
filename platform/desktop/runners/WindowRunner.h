#pragma once

#include "process/CommandLine.h"

#include "FrameDriver.h"

#include <functional>

namespace platform {
class GameSession;
}

namespace platform::desktop {

/// Lets a test look at the game between frames, and the auto-player drive them.
struct WindowHooks {
    std::function<void()> afterFrame;
    FrameDriver driver; ///< none: the window's own loop
};

/// Plays the session in a window: launches it, runs the frame loop at the frame interval with the measured
/// frame time, routes input, plays sound, and shuts the game down when the window closes or the game ends; prints
/// one summary line (on stderr when the bot plays, whose lines stdout holds). Returns the process exit code (1 when
/// no window could be opened). The log goes where the caller sent it (the front-end's LogFile).
int RunWindow(GameSession& session, const LaunchOptions& options, const WindowHooks& hooks = {});

} // namespace platform::desktop
