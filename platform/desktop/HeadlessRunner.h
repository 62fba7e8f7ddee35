#pragma once

#include <optional>

class GameSession;

/// Steps a launched session with frames of 1/60 s: `frames` of them, or until the game ends itself.
/// Returns how many frames ran.
long RunHeadless(GameSession& session, std::optional<long> frames);
