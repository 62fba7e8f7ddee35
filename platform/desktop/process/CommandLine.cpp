/*
 * Turns argv into LaunchOptions, or into a help page or a one-line refusal. DescribeOptions binds
 * the options to fields of LaunchOptions or Given and adds the checks on single values;
 * ParseCommandLine hands these, the Page texts and some further checks to
 * PondlightCli::ParseOrExplain. Only a Run outcome goes on to make the data folder and choose the
 * resource roots. CommandLineHelp uses the same DescribeOptions and Page, so both routes show one
 * set of options.
 */
#include "process/CommandLine.h"

#include "OptionValues.h"
#include "cli/CommandLineParse.h"
#include "cli/OptionChecks.h"
#include "input/InputScript.h"
#include "process/OptionPairs.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <CLI/CLI.hpp>

namespace platform::desktop {

namespace {

using PondlightCli::FiniteRange;
using PondlightCli::NotEmpty;
using PondlightCli::WholeNumber;

// The group names tie two places together: DescribeOptions puts options under them and Page lists
// them in order, so an option given another text would belong to no group on that list.
constexpr const char* kPlay = "Play";
constexpr const char* kLook = "Look (pictures, no display needed)";
constexpr const char* kBot = "Let the bot play";
constexpr const char* kMeasure = "Measure";

/// What the options are read into before they become LaunchOptions.
struct Given {
    // Still the raw WxH text; empty means not given, and then the width and height in
    // LaunchOptions stay as they were.
    std::string size;
    std::string resources;
};

// CLI11 keeps references to the bound fields and writes them while it parses, so options and given
// must outlive any parse of app.
void DescribeOptions(CLI::App& app, LaunchOptions& options, Given& given)
{
    app.set_help_flag("-h,--help", "show this page")->group(kPlay);

    app.add_option("--size", given.size, "the phone's screen in pixels, from 320x480 to 4096 a side (default 720x1280)")
        ->type_name("WxH")
        ->check(NotEmpty())
        ->group(kPlay);
    app.add_option("--language", options.language, "the phone's language, such as en, ja or zh-TW (default: from LANG)")
        ->type_name("CODE")
        ->check(NotEmpty())
        ->group(kPlay);
    // Not checked for an existing folder here, unlike --resources: ParseCommandLine makes the
    // folder once the whole line is accepted.
    app.add_option("--data-dir", options.dataDir,
                   "the folder of the profile (mainCharacter.xml) and the log (pondlight.log) (default "
                   "~/.local/share/pondlight/)")
        ->type_name("DIR")
        ->group(kPlay);
    app.add_option("--seed", options.seed,
                   "start the game's clock N microseconds after 1 January 2026, so that a session repeats (default: "
                   "the real clock; with --bot, 1)")
        ->type_name("N")
        ->check(WholeNumber(0, kLargestSeed))
        ->group(kPlay);
    app.add_option("--resources", given.resources,
                   "read pictures and sounds from this folder alone (default: the project's Resources/, then the "
                   "build's generated ones)")
        ->type_name("DIR")
        ->check(PondlightCli::ExistingFolder())
        ->group(kPlay);
    app.add_flag("--headless", options.headless,
                 "no window: frames run as fast as they can until --frames, the bot or the script ends them")
        ->group(kPlay);
    app.add_option("--script", options.script,
                   "a scripted player, steps separated by commas (listed below), in the window or for pictures")
        ->type_name("STEPS")
        ->check(NotEmpty())
        ->group(kPlay);
    app.add_flag("--verbose", options.verbose,
                 "also print the log lines, and what the libraries say, on stderr; they always go to pondlight.log "
                 "in the --data-dir folder (the bot's fresh profile keeps none)")
        ->group(kPlay);

    app.add_option("--screenshot", options.screenshot, "draw the frame at --at seconds into this PNG file")
        ->type_name("FILE")
        ->check(NotEmpty())
        ->group(kLook);
    app.add_option("--at", options.at,
                   "game seconds of the --screenshot, or the end of a --screenshots series (default for a series: 60)")
        ->type_name("S")
        ->check(FiniteRange(0.0, 86400.0))
        ->group(kLook);
    app.add_option("--screenshots", options.screenshotDir, "draw a PNG every --every seconds into this folder")
        ->type_name("DIR")
        ->check(NotEmpty())
        ->group(kLook);
    // The range starts above zero because a step of 0 s would never bring a series closer to its
    // end.
    app.add_option("--every", options.every, "game seconds between the pictures of --screenshots")
        ->type_name("S")
        ->check(FiniteRange(0.01, 86400.0))
        ->group(kLook);
    // At 0.5 the default 720x1280 screen becomes a 360x640 picture.
    app.add_option("--scale", options.pictureScale, "picture pixels per screen pixel, 0.05 to 4 (default 1)")
        ->type_name("F")
        ->check(FiniteRange(0.05, 4.0))
        ->group(kLook);

    app.add_flag("--bot", options.bot,
                 "the auto-player plays: one line per run and a summary on stdout, nothing else (a fresh profile "
                 "unless --data-dir is given; headless, in the window or for pictures)")
        ->group(kBot);
    app.add_option("--skill", options.botSkill, "how well it plays, from 0 to 1 (default 1)")
        ->type_name("F")
        ->check(FiniteRange(0.0, 1.0))
        ->group(kBot);
    app.add_option("--runs", options.botRuns, "stop after N runs (default 1)")
        ->type_name("N")
        ->check(WholeNumber(1, 1000000))
        ->group(kBot);
    app.add_option("--seconds", options.botSeconds, "stop after S seconds of game time instead")
        ->type_name("S")
        ->check(FiniteRange(0.0, 1.0e7))
        ->group(kBot);
    app.add_flag("--json", options.botJson, "one JSON object per line instead of text")->group(kBot);

    // At 1/60 s a frame, 600 frames are 10 s of game time. The upper bound is the largest count
    // that the long in RunHeadless can hold.
    app.add_option("--frames", options.frames,
                   "stop after N frames of 1/60 s (default: when the game, the window or the script ends)")
        ->type_name("N")
        ->check(WholeNumber(0, LONG_MAX))
        ->group(kMeasure);
    app.add_flag("--uncapped", options.uncapped,
                 "the window does not wait for the frame interval; its summary line gives the frame rate")
        ->group(kMeasure);
    app.add_flag("--software", options.software, "the window draws with the software renderer")->group(kMeasure);
}

PondlightCli::HelpPage Page()
{
    PondlightCli::HelpPage page;
    page.summary = "pondlight: catch what the heron throws. The game in a window, headless, drawing pictures without "
                   "a display, or played by the bot.";
    page.usage = "pondlight [options]";
    page.groups = {kPlay, kLook, kBot, kMeasure};
    PondlightCli::HelpPage::Section steps{"Script steps (--script), one after another in game time", {}};
    // The rows come from InputScript itself, so a step added to its list shows up on the page
    // without a change here.
    for (const InputScript::StepForm& step : InputScript::KnownSteps())
        steps.rows.push_back({step.written, step.what});
    page.sections.push_back(steps);
    page.examples = {
        {"pondlight --size 1080x1920 --language ja",
         "play in a window the size of a large phone, in Japanese (←/A and →/D hold a half, Esc is the back key)"},
        {"pondlight --headless --bot --skill 0.6 --runs 20 --seed 3 --json | jq .score",
         "the bot plays 20 runs as an average player, the same ones for the same seed; stdout holds one JSON object "
         "a line and nothing else"},
        {"pondlight --screenshot end.png --at 40 --scale 0.5 --seed 7 --data-dir /tmp/e --script "
         "play,tutorial,left:0.8,right:0.8,both:1,refuse",
         "a scripted run drawn at 40 s of game time (the end page) into a half-size PNG, without a display"},
    };
    page.closing = "Exit codes: 0 done; 1 a failure while running (one line on stderr says which); 2 a bad option or "
                   "value, or options that cannot go together (one line on stderr); 128 + N after signal N, the "
                   "profile saved.";
    return page;
}

} // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv,
                                   const std::vector<std::string>& defaultResourceRoots, LaunchOptions& options)
{
    CLI::App app;
    Given given;
    DescribeOptions(app, options, given);
    // Checks that the rule on a single option cannot express. The returned text is the reason for
    // a refusal, and empty means none; the first failure wins, in the order size, script, pairs.
    // The closure reads the bound fields, so it is of use only after the parse has filled them.
    const auto checks = [&]() -> std::string {
        if (!given.size.empty()) {
            const std::string error = ParseScreenSize(given.size, options.screenWidth, options.screenHeight);
            if (!error.empty())
                return "--size: " + error;
        }
        if (!options.script.empty()) {
            std::string error;
            // Parsed just for its error: the steps are dropped here and the script stays text in
            // options.
            if (!InputScript::Parse(options.script, error))
                return "--script: " + error;
        }
        // Asks whether an option was typed, not what value it has: --skill 1 without --bot is
        // refused although 1 is the default. CLI11 throws for a name it does not know, so the
        // names in the pair tables must match those in DescribeOptions.
        return CheckOptionPairs([&app](const std::string& option) { return app.count(option) > 0; });
    };
    switch (PondlightCli::ParseOrExplain(app, argc, argv, "pondlight", Page(), checks)) {
    case PondlightCli::ParseOutcome::Run:
        break;
    case PondlightCli::ParseOutcome::Helped:
        return CommandLineResult::ExitOk;
    case PondlightCli::ParseOutcome::Refused:
        return CommandLineResult::ExitError;
    }

    // Done after the parse, so that help or a refused line leaves no folder behind.
    if (!options.dataDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(options.dataDir, failure);
        // create_directories returns false for a folder that is already there, which is no
        // failure, so the error code and a look at the path decide instead.
        if (failure || !std::filesystem::is_directory(options.dataDir)) {
            std::fprintf(stderr, "pondlight: --data-dir: cannot use '%s' as a folder\n", options.dataDir.c_str());
            return CommandLineResult::ExitError;
        }
    }
    // A folder from --resources replaces the whole default list instead of going in front of it.
    options.resourceRoots = given.resources.empty() ? defaultResourceRoots : std::vector<std::string>{given.resources};
    return CommandLineResult::Run;
}

// Nothing is parsed here: options and given only give DescribeOptions something to bind to, and
// they live until the text is made.
std::string CommandLineHelp()
{
    CLI::App app;
    LaunchOptions options;
    Given given;
    DescribeOptions(app, options, given);
    return Page().Text(app);
}

} // namespace platform::desktop
