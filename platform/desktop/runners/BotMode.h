#pragma once

#include "FrameDriver.h"
#include "process/CommandLine.h"

#include <filesystem>

namespace platform {
class GameSession;
}

namespace platform::desktop {

/// pondlight --bot --headless: the auto-player plays the session in this process as fast as it can; returns the
/// exit code. The session is shut down by the caller.
int RunBotHeadless(GameSession& session, const LaunchOptions& options);

/// The auto-player driving another runner's frames (the window, screenshots): plays the runs or seconds
/// asked for, printing its lines, until a frame says stop.
FrameDriver BotDriver(const LaunchOptions& options);

/// The bot's runs repeat for a seed and never touch the player's own profile unless asked to: fills in the
/// seed and, without --data-dir, a fresh folder that goes again with this object.
class BotProfileFolder {
public:
    explicit BotProfileFolder(LaunchOptions& options);
    ~BotProfileFolder();
    BotProfileFolder(const BotProfileFolder&) = delete;
    BotProfileFolder& operator=(const BotProfileFolder&) = delete;
    bool IsReady() const { return m_ready; }
    /// Whether the folder is the fresh one that goes again (and with it whatever was written there).
    bool IsTemporary() const { return !m_freshFolder.empty(); }

private:
    std::filesystem::path m_freshFolder;
    bool m_ready = true;
};

} // namespace platform::desktop
