#pragma once

#include "FrameDriver.h"
#include "process/CommandLine.h"

namespace platform {
class GameSession;
}

namespace platform::desktop {

/// Plays the session without a display in frames of 1/60 s: an optional input script acts as the player, and
/// pictures of chosen moments are drawn by the software renderer and written as PNG. With a driver (the
/// auto-player) the driver calls the frames. Returns the exit code.
int RunOffscreen(GameSession& session, const LaunchOptions& options, const FrameDriver& driver = {});

} // namespace platform::desktop
