#include "runners/BotMode.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "GameSession.h"
#include "bot/BotSession.h"
#include "process/ShutdownSignals.h"

namespace platform::desktop {

namespace {

PondlightBot::BotOptions BotOptionsFrom(const LaunchOptions& options)
{
    PondlightBot::BotOptions bot;
    bot.seed = options.seed.value_or(1);
    bot.skill = options.botSkill;
    bot.runs = options.botRuns;
    bot.seconds = options.botSeconds;
    bot.json = options.botJson;
    return bot;
}

} // namespace

BotProfileFolder::BotProfileFolder(LaunchOptions& options)
{
    // Runs repeat for a seed: the same seed starts the game's clock and the bot's own draws.
    if (!options.seed)
        options.seed = 1;
    if (!options.dataDir.empty())
        return;
    std::error_code failure;
    m_freshFolder = std::filesystem::temp_directory_path(failure) / ("pondlight-bot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_freshFolder, failure);
    std::filesystem::create_directories(m_freshFolder, failure);
    if (failure) {
        std::fprintf(stderr, "pondlight: cannot make a folder for the bot's profile\n");
        m_ready = false;
        m_freshFolder.clear();
        return;
    }
    options.dataDir = m_freshFolder.string() + "/";
}

BotProfileFolder::~BotProfileFolder()
{
    if (!m_freshFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_freshFolder, ignored);
    }
}

FrameDriver BotDriver(const LaunchOptions& options)
{
    const PondlightBot::BotOptions bot = BotOptionsFrom(options);
    return [bot](const FrameStep& step) {
        PondlightBot::BotSession play(bot, step, stdout);
        play.Play();
    };
}

int RunBotMode(LaunchOptions options)
{
    const BotProfileFolder folder(options);
    if (!folder.IsReady())
        return 1;
    int result = 1;
    GameSession session(options);
    ListenForShutdownSignals(session);
    if (session.Launch()) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point nextFrame = Clock::now();
        const bool realTime = !options.headless;
        PondlightBot::BotSession play(
            BotOptionsFrom(options),
            [&](float dt) {
                if (realTime) {
                    nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
                    std::this_thread::sleep_until(nextFrame);
                }
                return session.StepFrame(dt);
            },
            stdout);
        result = play.Play();
    } else {
        std::fprintf(stderr, "pondlight: the launch failed\n");
    }
    session.Shutdown();
    return result;
}

} // namespace platform::desktop
