// pondlight: the game on the desktop. For now it always runs headless: launch, frames, shut-down.

#include <cstdio>
#include <string>
#include <vector>

#include "BotMode.h"
#include "CommandLine.h"
#include "GameSession.h"
#include "HeadlessRunner.h"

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

    // Until the window exists, a run without --headless is headless too, but at the pace a player would see.
    if (!options.headless)
        std::printf("pondlight: the window comes later; running headless\n");

    GameSession session(options);
    if (!session.Launch()) {
        std::fprintf(stderr, "pondlight: the launch failed\n");
        return 1;
    }
    RunHeadless(session, options.frames, options.headless ? FramePacing::AsFastAsPossible : FramePacing::RealTime);
    session.Shutdown();
    return 0;
}
