#include "runners/HeadlessRunner.h"

#include <chrono>
#include <thread>

#include "GameSession.h"

namespace platform::desktop {

long RunHeadless(GameSession& session, std::optional<long> frames, FramePacing pacing)
{
    using Clock = std::chrono::steady_clock;
    const auto frameDuration =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(GameSession::kFrameTime));
    // Only the pacing looks at the wall clock; the game itself sees the fixed frame time.
    Clock::time_point nextFrame = Clock::now();
    long ran = 0;
    while (!frames || ran < *frames) {
        if (!session.StepFrame(GameSession::kFrameTime))
            break;
        ++ran;
        if (pacing == FramePacing::RealTime) {
            nextFrame += frameDuration;
            std::this_thread::sleep_until(nextFrame);
        }
    }
    return ran;
}

} // namespace platform::desktop
