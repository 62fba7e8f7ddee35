#pragma once

#include "CommandLine.h"

#include <functional>

class GameSession;

/// Lets a test look at the game between frames.
struct WindowHooks
{
    std::function<void()> afterFrame;
};

/// Plays the session in a window: launches it, runs the frame loop at the frame interval with the measured
/// frame time, routes input, plays sound, and shuts the game down when the window closes or the game ends.
/// Returns the process exit code (1 when no window could be opened).
int RunWindow(GameSession& session, const LaunchOptions& options, const WindowHooks& hooks = {});
