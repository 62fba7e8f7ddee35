/*
 * Sets up the auto-player and runs it in two ways: RunBotHeadless launches the session and steps
 * it itself, while BotDriver returns a function that takes the frame step of another runner. A
 * BotProfileFolder has to come before the launch, as it writes the seed and the data folder into
 * the options, and has to live as long as that folder is in use.
 */
#include "runners/BotMode.h"

#include <cstdio>
#include <system_error>

#include <unistd.h>

#include "GameSession.h"
#include "bot/BotSession.h"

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
    bot.silenceLog = false; // the front-end's log file keeps the terminal for the bot's lines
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
    // A process id can come round again, so what an earlier process left under this name goes
    // first.
    std::filesystem::remove_all(m_freshFolder, failure);
    std::filesystem::create_directories(m_freshFolder, failure);
    if (failure) {
        std::fprintf(stderr, "pondlight: cannot make a folder for the bot's profile\n");
        m_ready = false;
        // Emptied so that the destructor has nothing to remove and IsTemporary is false.
        m_freshFolder.clear();
        return;
    }
    // The slash matters because file names are appended to the folder as plain text, as LogFile
    // does.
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
    // Copied into the closure, so the driver does not depend on options staying alive.
    const PondlightBot::BotOptions bot = BotOptionsFrom(options);
    return [bot](const FrameStep& step) {
        PondlightBot::BotSession play(bot, step, stdout);
        play.Play();
    };
}

int RunBotHeadless(GameSession& session, const LaunchOptions& options)
{
    if (!session.Launch()) {
        std::fprintf(stderr, "pondlight: the launch failed\n");
        return 1;
    }
    PondlightBot::BotSession play(
        BotOptionsFrom(options), [&session](float dt) { return session.StepFrame(dt); }, stdout);
    return play.Play();
}

} // namespace platform::desktop
