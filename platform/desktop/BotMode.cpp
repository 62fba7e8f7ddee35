/*
 * Runs the auto-player against a game session and turns the outcome into an exit code. BotSession
 * decides when to step and calls back with a time step, which is paced to the real clock unless
 * headless and then passed to the session. A temporary profile folder is made before the session
 * and removed after it.
 */
#include "BotMode.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "GameSession.h"
#include "bot/BotSession.h"

int RunBotMode(LaunchOptions options)
{
    // Runs repeat for a seed: the same seed starts the game's clock and the bot's own draws.
    if (!options.seed)
        options.seed = 1;
    // Never the player's own profile unless asked for: a fresh folder that goes afterwards.
    std::filesystem::path freshFolder;
    if (options.dataDir.empty()) {
        std::error_code failure;
        // The process id keeps bots running at the same time in separate folders, and clearing the
        // path first drops leftovers from an earlier process with the same id.
        freshFolder = std::filesystem::temp_directory_path(failure) /
                      ("pondlight-bot-" + std::to_string(::getpid()));
        std::filesystem::remove_all(freshFolder, failure);
        std::filesystem::create_directories(freshFolder, failure);
        if (failure) {
            std::fprintf(stderr, "pondlight: cannot make a folder for the bot's profile\n");
            return 1;
        }
        options.dataDir = freshFolder.string() + "/";
    }

    // Stays 1 when the launch fails.
    int result = 1;
    {
        // The inner scope destroys the session before its folder is deleted.
        GameSession session(options);
        if (session.Launch()) {
            PondlightBot::BotOptions bot;
            bot.seed = *options.seed;
            bot.skill = options.botSkill;
            bot.runs = options.botRuns;
            bot.seconds = options.botSeconds;
            bot.json = options.botJson;
            using Clock = std::chrono::steady_clock;
            Clock::time_point nextFrame = Clock::now();
            const bool realTime = !options.headless;
            PondlightBot::BotSession play(bot, [&](float dt) {
                if (realTime) {
                    // The deadline advances from the previous one, not from now, so a slow frame
                    // is made up by shorter waits later.
                    nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
                    std::this_thread::sleep_until(nextFrame);
                }
                return session.StepFrame(dt);
            }, stdout);
            result = play.Play();
        } else {
            std::fprintf(stderr, "pondlight: the launch failed\n");
        }
        session.Shutdown();
    }
    // Empty when the caller chose a data directory, which is therefore kept.
    if (!freshFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(freshFolder, ignored);
    }
    return result;
}
