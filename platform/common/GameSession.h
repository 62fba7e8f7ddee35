#pragma once

#include <functional>
#include <memory>

#include "LaunchOptions.h"
#include "engine/time/FrameTime.h"

namespace Bramblewick {
class AppDelegate;
}

namespace platform {

/// One run of the game in this process: sets the device up from the options (screen, writable folder,
/// resources, language, clock), launches the application, steps frames and shuts it down. The headless
/// runner and a window front-end drive the same session; they differ only in where frames and input come from.
class GameSession {
public:
    static constexpr float kFrameTime = engine::kFrameTime;

    explicit GameSession(const LaunchOptions& options);
    /// Shuts the game down if that has not happened yet.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// How the platform asks the game to shut down (the desktop's SIGTERM, SIGINT and SIGHUP): `startListening`
    /// runs at the launch, `isAsked` before every frame; once it says yes the frames end.
    void ListenForShutdown(std::function<void()> startListening, std::function<bool()> isAsked);
    /// Creates the application object and runs its launch; false if the launch failed. From here on a shut-down
    /// asked for by the platform ends the frames.
    bool Launch();
    /// One frame of `dt` seconds; false once the game has ended itself or the platform asked it to shut down.
    bool StepFrame(float dt);
    void EnterBackground();
    void EnterForeground();
    /// Destroys the application object (saving the profile) and ends the director.
    void Shutdown();

private:
    std::unique_ptr<Bramblewick::AppDelegate> m_application;
    std::function<void()> m_startListening;
    std::function<bool()> m_shutdownAsked;
};

} // namespace platform
