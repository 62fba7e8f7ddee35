// pondlight: the game on the desktop, in a window, headless, or drawing screenshots without a display.

#include <cstdio>
#include <string>
#include <vector>

#include "BotMode.h"
#include "CommandLine.h"
#include "GameSession.h"
#include "HeadlessRunner.h"
#include "OffscreenRunner.h"
#include "WindowRunner.h"

int main(int argc, char** argv)
{
    // The project's own resources wherever the executable is started from; the source folder wins.
    const std::vector<std::string> defaultResourceRoots{PONDLIGHT_SOURCE_RESOURCE_DIR, PONDLIGHT_RESOURCE_DIR};
    LaunchOptions options;
    switch (ParseCommandLine(argc, argv, defaultResourceRoots, options)) {
    case CommandLineResult::Run: break;
    case CommandLineResult::ExitOk: return 0;
    case CommandLineResult::ExitError: return 2;
    }

    if (options.bot)
        return RunBotMode(options);

    GameSession session(options);
    if (options.IsOffscreen())
        return RunOffscreen(session, options);
    if (!options.headless)
        return RunWindow(session, options);

    if (!session.Launch()) {
        std::fprintf(stderr, "pondlight: the launch failed\n");
        return 1;
    }
    RunHeadless(session, options.frames, FramePacing::AsFastAsPossible);
    session.Shutdown();
    return 0;
}
