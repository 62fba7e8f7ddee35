#pragma once

#include <optional>

namespace platform {
class GameSession;
}

namespace platform::desktop {

/// How fast frames follow each other; every frame is 1/60 s of game time either way.
enum class FramePacing {
    AsFastAsPossible, ///< tools, tests, bots
    RealTime,         ///< someone may be watching: one frame every 1/60 s of wall time
};

/// Steps a launched session with frames of 1/60 s: `frames` of them, or until the game ends itself.
/// Returns how many frames ran.
long RunHeadless(GameSession& session, std::optional<long> frames, FramePacing pacing);

} // namespace platform::desktop
