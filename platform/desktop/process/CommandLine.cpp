#include "process/CommandLine.h"

#include "OptionValues.h"
#include "input/InputScript.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <CLI/CLI.hpp>

namespace platform::desktop {

namespace {

/// Accepts the digits of a whole number up to `largest`, nothing else (no sign, no spaces).
CLI::Validator WholeNumber(std::uint64_t largest = UINT64_MAX)
{
    return CLI::Validator(
        [largest](std::string& text) -> std::string {
            std::uint64_t value = 0;
            return ParseWholeNumber(text, value, largest);
        },
        "N");
}

/// A finite number from `low` to `high`; "nan" and "inf" are no numbers a range can hold.
CLI::Validator FiniteRange(double low, double high)
{
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            double value = 0.0;
            return ParseNumberIn(text, low, high, value);
        },
        "NUMBER");
}

/// Refuses "": an empty name, language or script is a slip, not a choice.
const CLI::Validator
    NotEmpty([](std::string& text) -> std::string { return text.empty() ? "expected a value, got an empty one" : ""; },
             "TEXT");

} // namespace

CommandLineResult ParseCommandLine(int argc, char** argv, const std::vector<std::string>& defaultResourceRoots,
                                   LaunchOptions& options)
{
    CLI::App app{"Pondlight: catch what the heron throws."};
    app.set_help_flag("-h,--help", "Show this help and exit");

    std::string size;
    std::string resources;
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Run this many frames of 1/60 s, then shut down")
        ->check(WholeNumber(LONG_MAX));
    app.add_option("--data-dir", options.dataDir, "Writable directory (the profile file lives there)");
    app.add_option("--size", size, "Device screen in pixels, WIDTHxHEIGHT (default 720x1280)")->check(NotEmpty);
    app.add_option("--language", options.language, "Device language text, such as en_US or zh_TW (default: LANG)")
        ->check(NotEmpty);
    app.add_option("--seed", options.seed, "Start of the game's clock in microseconds, so that runs repeat")
        ->check(WholeNumber(kLargestSeed));
    app.add_option("--resources", resources, "Resource folder (default: the project's own)")
        ->check(CLI::ExistingDirectory);
    auto* shot = app.add_option("--screenshot", options.screenshot,
                                "Play without a display and write the frame at --at seconds as this PNG")
                     ->check(NotEmpty);
    auto* shots = app.add_option("--screenshots", options.screenshotDir,
                                 "Play without a display and write a PNG every --every seconds into this folder")
                      ->check(NotEmpty);
    auto* at = app.add_option("--at", options.at, "Game seconds of the --screenshot (or the end of a series)")
                   ->check(FiniteRange(0.0, 86400.0));
    auto* every = app.add_option("--every", options.every, "Game seconds between the pictures of --screenshots")
                      ->check(FiniteRange(0.01, 86400.0));
    app.add_option("--scale", options.pictureScale, "Picture pixels per screen pixel for screenshots (default 1)")
        ->check(FiniteRange(0.05, 4.0));
    auto* script =
        app.add_option("--script", options.script,
                       "Scripted player, steps such as play,tutorial,wait:1,left:0.5,right:0.5,both:1,back,quit")
            ->check(NotEmpty);
    app.add_flag("--software", options.software, "Draw the window with the software renderer");
    app.add_flag("--uncapped", options.uncapped, "Do not wait for the frame interval (to measure the frame rate)");
    app.add_flag("--verbose", options.verbose, "In the window, also print the log lines it writes to pondlight.log");
    shot->excludes(shots);
    every->needs(shots);
    shots->needs(every);
    shot->needs(at);
    auto* bot =
        app.add_flag("--bot", options.bot, "Let the auto-player play (a fresh profile unless --data-dir is given)");
    app.add_option("--skill", options.botSkill, "The auto-player's skill, 0 to 1 (default 1)")
        ->check(FiniteRange(0.0, 1.0));
    auto* runs = app.add_option("--runs", options.botRuns, "With --bot: stop after this many runs")
                     ->check(CLI::Range(1, 1000000));
    app.add_option("--seconds", options.botSeconds, "With --bot: stop after this much game time")
        ->check(FiniteRange(0.0, 1.0e7))
        ->excludes(runs);
    app.add_flag("--json", options.botJson, "With --bot: one JSON object per line");
    bot->excludes(script); // one player at a time

    try {
        app.parse(argc, argv);
        if (!size.empty()) {
            const std::string error = ParseScreenSize(size, options.screenWidth, options.screenHeight);
            if (!error.empty())
                throw CLI::ValidationError("--size", error);
        }
        if (!options.script.empty()) {
            std::string error;
            if (!InputScript::Parse(options.script, error))
                throw CLI::ValidationError("--script", error);
        }
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return CommandLineResult::ExitOk;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "pondlight: %s\n", error.what());
        return CommandLineResult::ExitError;
    }

    if (!options.dataDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(options.dataDir, failure);
        if (failure || !std::filesystem::is_directory(options.dataDir)) {
            std::fprintf(stderr, "pondlight: --data-dir: cannot use '%s' as a folder\n", options.dataDir.c_str());
            return CommandLineResult::ExitError;
        }
    }
    options.resourceRoots = resources.empty() ? defaultResourceRoots : std::vector<std::string>{resources};
    return CommandLineResult::Run;
}

} // namespace platform::desktop
