// pondlight: the game on the desktop, in a window, headless, or drawing screenshots without a display.

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/SaveGameLogic/ProfileNotice.h"
#include "GameSession.h"
#include "engine/core/FileUtils.h"
#include "process/CommandLine.h"
#include "process/DataFolderLock.h"
#include "process/LogFile.h"
#include "process/ShutdownSignals.h"
#include "runners/BotMode.h"
#include "runners/HeadlessRunner.h"
#include "runners/OffscreenRunner.h"
#include "runners/WindowRunner.h"

namespace platform::desktop {

namespace {

/// Exit code of a game refused because another one plays on its data folder.
constexpr int kFolderInUse = 3;

/// Locks the data folder for this game, unless the bot plays in a fresh folder of its own; false when another
/// game holds it (said in one line).
bool HoldDataFolder(const LaunchOptions& options, std::optional<DataFolderLock>& lock)
{
    if (options.bot && options.dataDir.empty())
        return true;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!options.dataDir.empty())
        files->setWritablePath(options.dataDir);
    const DataFolderLock& held = lock.emplace(files->getWritablePath());
    if (held.GetState() == DataFolderLock::State::Taken) {
        std::fprintf(stderr, "pondlight: another game is playing on the data folder %s: one game per folder\n",
                     files->getWritablePath().c_str());
        return false;
    }
    if (held.GetState() == DataFolderLock::State::Unavailable)
        std::fprintf(stderr, "pondlight: cannot lock %s (%s): nothing stops a second game on this folder\n",
                     held.Path().c_str(), held.Problem().c_str());
    return true;
}

/// Runs the mode the options ask for on one session; returns the exit code.
int RunMode(GameSession& session, const LaunchOptions& options)
{
    // The auto-player alone plays headless; with pictures or a window it drives their frames.
    if (options.bot && options.headless && !options.IsOffscreen())
        return RunBotHeadless(session, options);
    const FrameDriver driver = options.bot ? BotDriver(options) : FrameDriver();
    if (options.IsOffscreen())
        return RunOffscreen(session, options, driver);
    if (!options.headless) {
        WindowHooks hooks;
        hooks.driver = driver;
        return RunWindow(session, options, hooks);
    }
    if (!session.Launch()) {
        std::fprintf(stderr, "pondlight: the launch failed\n");
        return 1;
    }
    RunHeadless(session, options.frames, FramePacing::AsFastAsPossible);
    return 0;
}

int Play(LaunchOptions& options)
{
    std::optional<BotProfileFolder> botFolder;
    if (options.bot) {
        botFolder.emplace(options);
        if (!botFolder->IsReady())
            return 1;
        if (options.IsOffscreen() && !options.botRuns && !options.botSeconds)
            options.botSeconds = options.at.value_or(60.0f); // it plays until the last picture
    }
    GameSession session(options);
    // Every mode keeps stdout for what it promises (the bot's lines, the summary line) and stderr for our own
    // one-line messages: the game's log lines go to pondlight.log in the writable folder, and to stderr as well
    // with --verbose. The bot's fresh profile folder goes at the end: it keeps no log.
    const bool keepsNoLog = botFolder && botFolder->IsTemporary();
    const LogFile log(keepsNoLog ? std::nullopt : std::optional(engine::FileUtils::getInstance()->getWritablePath()),
                      options.verbose);
    ListenForShutdownSignals(session);
    const int code = RunMode(session, options);
    session.Shutdown(); // saves the profile, while the log still takes the lines
    return code;
}

} // namespace

} // namespace platform::desktop

int main(int argc, char** argv)
{
    using namespace platform;
    using namespace platform::desktop;

    // The project's own resources wherever the executable is started from; the source folder wins.
    const std::vector<std::string> defaultResourceRoots{PONDLIGHT_SOURCE_RESOURCE_DIR, PONDLIGHT_RESOURCE_DIR};
    LaunchOptions options;
    switch (ParseCommandLine(argc, argv, defaultResourceRoots, options)) {
    case CommandLineResult::Run:
        break;
    case CommandLineResult::ExitOk:
        return 0;
    case CommandLineResult::ExitError:
        return 2;
    }
    std::optional<DataFolderLock> folderLock;
    if (!HoldDataFolder(options, folderLock))
        return kFolderInUse;
    // What became of the profile file reaches the player on stderr (with --verbose the log line already does).
    if (!options.verbose)
        Bramblewick::SetProfileNoticeListener(
            [](const std::string& line) { std::fprintf(stderr, "pondlight: %s\n", line.c_str()); });
    const int code = Play(options);
    if (const int signal = ShutdownSignal()) {
        // Saved and shut down as asked; the exit code still tells the caller which signal ended the game.
        std::fprintf(stderr, "pondlight: %s: saved the profile and shut down\n", ::strsignal(signal));
        return 128 + signal;
    }
    return code;
}
