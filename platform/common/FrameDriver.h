#pragma once

#include <functional>

namespace platform {

/// One frame of a runner: runs it (the runner knows the frame time it uses) and says whether to go on.
using FrameStep = std::function<bool(float dt)>;
/// Who calls the frames when it is not the runner's own loop: the auto-player, which looks at the game and
/// acts between frames. Returns when it is done or a frame said stop.
using FrameDriver = std::function<void(const FrameStep& step)>;

} // namespace platform
