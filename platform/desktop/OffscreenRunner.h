#pragma once

#include "CommandLine.h"

class GameSession;

/// Plays the session without a display in frames of 1/60 s: an optional input script acts as the player, and
/// pictures of chosen moments are drawn by the software renderer and written as PNG. Returns the exit code.
int RunOffscreen(GameSession& session, const LaunchOptions& options);
