#pragma once

namespace engine {

/// The length of one frame at the game's 60 frames a second: what the director's frame interval starts at and
/// what the front-ends, the tools and the tests step each frame with, so a run lasts the same frames everywhere.
inline constexpr double kFrameInterval = 1.0 / 60.0;
/// The same frame as the `dt` of `Director::mainLoop` and the per-frame updates.
inline constexpr float kFrameTime = 1.0f / 60.0f;

} // namespace engine
