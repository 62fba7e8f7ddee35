/*
 * Turns the program's arguments into LaunchOptions with CLI11 and tells the caller whether to run,
 * or to exit with success or failure. Apart from --size and --resources, the options are bound
 * straight to fields of LaunchOptions; where a value needs checking, a validator returns an empty
 * string for good input or the message to print. The screen size and the script get a second look
 * after parsing, and their errors are thrown as CLI11 errors so that the same handlers report
 * them. The data folder is made last, once the whole line has been accepted.
 */
#include "CommandLine.h"

#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <CLI/CLI.hpp>

namespace {

// The screens the layout is made for: from a small phone to a large tablet, either way up.
constexpr unsigned long kSmallestScreenWidth = 320;
constexpr unsigned long kSmallestScreenHeight = 480;
constexpr unsigned long kLargestScreenSide = 4096;

/// "720x1280" -> 720, 1280, within the screens the layout supports.
std::string ParseScreenSize(const std::string& text, int& width, int& height)
{
    unsigned long w = 0, h = 0;
    char rest = 0;
    // The result must be exactly 2: a third match means something follows the height. Five digits
    // at most are read for each side, so "720x128000" gives 12800 and a left-over "0" and is
    // refused. The search for other characters is needed because %lu by itself skips spaces and
    // takes a sign.
    if (std::sscanf(text.c_str(), "%5lux%5lu%c", &w, &h, &rest) != 2 || w == 0 || h == 0 ||
        text.find_first_not_of("0123456789x") != std::string::npos)
        return "expected WIDTHxHEIGHT in pixels, such as 720x1280, got '" + text + "'";
    // Comparing the shorter and the longer side makes the limits hold either way up: 480x320
    // passes, while 400x400 fails because its longer side is below 480.
    if (std::min(w, h) < kSmallestScreenWidth || std::max(w, h) < kSmallestScreenHeight)
        return text + " is smaller than the smallest screen the layout supports (" +
            std::to_string(kSmallestScreenWidth) + "x" + std::to_string(kSmallestScreenHeight) + ")";
    if (std::max(w, h) > kLargestScreenSide)
        return text + " is larger than the largest screen supported (" + std::to_string(kLargestScreenSide) +
            " pixels a side)";
    // The outputs are written only on success, and with both sides at most 4096 the casts lose
    // nothing.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

/// Accepts the digits of a whole number up to `largest`, nothing else (no sign, no spaces).
CLI::Validator WholeNumber(std::uint64_t largest = UINT64_MAX)
{
    return CLI::Validator(
        [largest](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Text after the digits, as in "12a", leaves `end` short of the end of the text; a
            // number too large for 64 bits comes back as an error, not as a wrapped value.
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > largest)
                return "expected a whole number" +
                    (largest == UINT64_MAX ? std::string(" such as 600") : " up to " + std::to_string(largest)) +
                    ", got '" + text + "'";
            return {};
        },
        "N");
}

/// A finite number from `low` to `high`; "nan" and "inf" are no numbers a range can hold.
CLI::Validator FiniteRange(double low, double high)
{
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it can't use, so `end` must reach the end of the
            // text. The finite test is needed for "nan", which would pass both range comparisons
            // because each is false for it; it also refuses "1e999", which overflows to infinity.
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < low ||
                value > high)
                return "expected a number from " + CLI::detail::to_string(low) + " to " +
                    CLI::detail::to_string(high) + ", got '" + text + "'";
            return {};
        },
        "NUMBER");
}

/// Refuses "": an empty name, language or script is a slip, not a choice.
const CLI::Validator NotEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "expected a value, got an empty one" : ""; }, "TEXT");

// The clock counts microseconds in 64 bits from 2026: larger seeds would overflow it.
constexpr std::uint64_t kLargestSeed = 9000000000000000000ULL;

} // namespace

// CLI11 writes through references into `options` while it parses, so after ExitError some fields
// can already be changed. Use them only after Run, the one result for which resourceRoots is
// filled in.
CommandLineResult ParseCommandLine(int argc, char** argv, const std::vector<std::string>& defaultResourceRoots,
                                   LaunchOptions& options)
{
    CLI::App app{"Pondlight: catch what the heron throws."};
    app.set_help_flag("-h,--help", "Show this help and exit");

    // These two stay local because their text is not the final value: the size is split into two
    // numbers and the resource folder becomes a list of roots.
    std::string size;
    std::string resources;
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Run this many frames of 1/60 s, then shut down")
        ->check(WholeNumber(LONG_MAX));
    app.add_option("--data-dir", options.dataDir, "Writable directory (the profile file lives there)");
    app.add_option("--size", size, "Device screen in pixels, WIDTHxHEIGHT (default 720x1280)")->check(NotEmpty);
    app.add_option("--language", options.language, "Device language text, such as en_US or zh_TW (default: LANG)")
        ->check(NotEmpty);
    // The limit of 9.0e18 lies below the signed 64-bit maximum of about 9.22e18, which leaves some
    // 2.2e17 microseconds, about 7000 years, for the clock to run on.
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
    // The lower bound keeps the interval above zero, so a series of pictures always moves forward
    // in time.
    auto* every = app.add_option("--every", options.every, "Game seconds between the pictures of --screenshots")
                      ->check(FiniteRange(0.01, 86400.0));
    // At the upper bound the largest screen side of 4096 becomes 16384 picture pixels; at the
    // lower one the smallest width of 320 becomes 16.
    app.add_option("--scale", options.pictureScale, "Picture pixels per screen pixel for screenshots (default 1)")
        ->check(FiniteRange(0.05, 4.0));
    auto* script = app.add_option("--script", options.script,
                   "Scripted player, steps such as play,tutorial,wait:1,left:0.5,right:0.5,both:1,back,quit")
                       ->check(NotEmpty);
    app.add_flag("--software", options.software, "Draw the window with the software renderer");
    app.add_flag("--uncapped", options.uncapped, "Do not wait for the frame interval (to measure the frame rate)");
    app.add_flag("--verbose", options.verbose, "In the window, also print the log lines it writes to pondlight.log");
    // An exclusion works in both directions, a need only in the one written. So --screenshots and
    // --every must come together and --screenshot must have --at, while --at may also be given
    // with --screenshots or left out there.
    shot->excludes(shots);
    every->needs(shots);
    shots->needs(every);
    shot->needs(at);
    auto* bot = app.add_flag("--bot", options.bot, "Let the auto-player play (a fresh profile unless --data-dir is given)");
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
        // An empty size can only mean that the option was not given, since NotEmpty refuses "";
        // the width and height then keep the values the caller put in.
        if (!size.empty()) {
            const std::string error = ParseScreenSize(size, options.screenWidth, options.screenHeight);
            if (!error.empty())
                throw CLI::ValidationError("--size", error);
        }
        if (!options.script.empty()) {
            // The script is parsed here only to report its mistakes before the game starts; the
            // result is dropped and the text stays in options.script.
            std::string error;
            if (!InputScript::Parse(options.script, error))
                throw CLI::ValidationError("--script", error);
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first or asking for help
        // would end as an error.
        std::printf("%s", app.help().c_str());
        return CommandLineResult::ExitOk;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "pondlight: %s\n", error.what());
        return CommandLineResult::ExitError;
    }

    // An empty folder name counts as not given. The directory test after the creation makes sure
    // that the path, if it already existed, is a folder and not a file.
    if (!options.dataDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(options.dataDir, failure);
        if (failure || !std::filesystem::is_directory(options.dataDir)) {
            std::fprintf(stderr, "pondlight: --data-dir: cannot use '%s' as a folder\n", options.dataDir.c_str());
            return CommandLineResult::ExitError;
        }
    }
    // A folder given by the user replaces the whole default list; it is not searched in addition
    // to it.
    options.resourceRoots = resources.empty() ? defaultResourceRoots : std::vector<std::string>{resources};
    return CommandLineResult::Run;
}
