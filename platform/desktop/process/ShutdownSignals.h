#pragma once

namespace platform {
class GameSession;
}

namespace platform::desktop {

/// SIGTERM, SIGINT and SIGHUP become a request to shut down: the session's frames stop at the next frame
/// boundary, and the runner's usual shut-down saves the profile on the main thread, as when the player leaves.
/// A second such signal while shutting down ends the process at once, for a shut-down that hangs.
void InstallShutdownSignals();

/// The signal that asked for the shut-down; 0 when none did.
int ShutdownSignal();

/// The session listens for these signals from its launch on.
void ListenForShutdownSignals(GameSession& session);

} // namespace platform::desktop
