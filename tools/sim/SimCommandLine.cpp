/*
 * Describes the program's options in one place and uses that description both to parse a command
 * line and to print the help page. DescribeOptions ties each value option to a field of a
 * SimCommand, and Page adds the summary, the examples and the exit codes around them.
 * ParseSimCommandLine also hands over a check that no two skills lead to the same results folder.
 */
#include "sim/SimCommandLine.h"

#include "cli/OptionChecks.h"
#include "sim/SkillComparison.h"

#include <set>

#include <CLI/CLI.hpp>

namespace PondlightSim {

namespace {

// The options are filed under these two names and Page lists the same constants as its groups, so
// both places have to use them.
constexpr const char* kRuns = "What to play";
constexpr const char* kWork = "How";

// CLI11 keeps references to the fields of `command` and writes to them while parsing, so `command`
// has to outlive the use of `app`.
void DescribeOptions(CLI::App& app, SimCommand& command)
{
    app.set_help_flag("-h,--help", "show this page")->group(kRuns);
    app.add_option("--runs", command.options.runs, "runs to play at each skill (default 100)")
        ->type_name("N")
        ->check(PondlightCli::WholeNumber(1, 10000000))
        ->group(kRuns);
    // The delimiter splits "0.3,0.6,1" into three values, and the range applies to each. Without
    // the option the vector keeps the 1.0 it was initialised with.
    app.add_option("--skill", command.skills,
                   "the bot's skill from 0 to 1, or several separated by commas, such as 0.3,0.6,1: each plays the "
                   "same seeds, and report.html puts them side by side (default 1)")
        ->type_name("F[,F...]")
        ->delimiter(',')
        ->check(PondlightCli::FiniteRange(0.0, 1.0))
        ->group(kRuns);
    app.add_option("--seed", command.options.seed,
                   "seed of the first process; the others take the next ones (default 1)")
        ->type_name("N")
        ->check(PondlightCli::WholeNumber())
        ->group(kRuns);
    app.add_option("--out", command.out,
                   "the folder for runs.csv, runs.json and report.html (with several skills: report.html and a "
                   "folder of these three for each skill); required")
        ->type_name("DIR")
        ->check(PondlightCli::NotEmpty())
        ->required()
        ->group(kRuns);
    app.add_option("--jobs", command.options.jobs, "games played at a time, one process each (default 1)")
        ->type_name("N")
        ->check(PondlightCli::WholeNumber(1, 256))
        ->group(kWork);
    // The accepted range starts at 1, so the field's initial 0 cannot be typed and stays free to
    // mean that the option was left out.
    app.add_option("--chunk-runs", command.chunkRuns,
                   "runs per process (default: from --runs, so that every process stays busy; the same chunks and "
                   "seed give the same results)")
        ->type_name("N")
        ->check(PondlightCli::WholeNumber(1, 10000000))
        ->group(kWork);
    app.add_option("--pondlight", command.game, "the game to run (default: the one built with this program)")
        ->type_name("FILE")
        ->check(PondlightCli::ExistingFile())
        ->group(kWork);
}

PondlightCli::HelpPage Page()
{
    PondlightCli::HelpPage page;
    page.summary = "pondlight-sim: many runs played by the bot, with a report a designer can read (scores, run "
                   "length, flowers, phases reached, causes of loss, the thrown mix of each phase).";
    page.usage = "pondlight-sim --out DIR [options]";
    page.groups = {kRuns, kWork};
    page.examples = {
        {"pondlight-sim --runs 1000 --jobs 8 --skill 0.75 --out sim",
         "a thousand runs of a good player, eight at a time: sim/runs.csv, sim/runs.json, sim/report.html"},
        {"pondlight-sim --runs 400 --jobs 8 --skill 0.3,0.6,1 --out skills",
         "a beginner, an average player and the best bot on the same seeds; skills/report.html compares them and "
         "skills/skill-0.30/ (and so on) holds each one's own results"},
        {"pondlight-sim --runs 60 --jobs 3 --seed 5 --skill 0.75 --out /tmp/sim --pondlight build/platform/desktop/"
         "pondlight",
         "the runs of a recorded test, played by a game named by its path"},
    };
    // This is text only: whoever changes an exit code has to change this sentence too.
    page.closing = "Exit codes: 0 done; 1 some runs failed (each failure is one line on stderr, the results hold the "
                   "rest); 2 a bad option or value (one line on stderr).";
    return page;
}

} // namespace

PondlightCli::ParseOutcome ParseSimCommandLine(int argc, const char* const* argv, SimCommand& command)
{
    CLI::App app;
    // Set before parsing, so it stays unless --runs overwrites it; the help text of --runs names
    // the same default.
    command.options.runs = 100;
    DescribeOptions(app, command);
    // Compares folder names rather than numbers, because skills that differ only after the second
    // decimal would share a folder: 0.3 and 0.301 both become "skill-0.30". The substr(6) drops
    // "skill-", so the message says "0.30 is given twice".
    const auto checks = [&command]() -> std::string {
        std::set<std::string> folders;
        for (double skill : command.skills)
            if (!folders.insert(SkillFolderName(skill)).second)
                return "--skill: " + SkillFolderName(skill).substr(6) + " is given twice";
        return {};
    };
    return PondlightCli::ParseOrExplain(app, argc, argv, "pondlight-sim", Page(), checks);
}

std::string SimCommandLineHelp()
{
    CLI::App app;
    // Nothing is parsed into this command; it only gives DescribeOptions fields to bind.
    SimCommand command;
    DescribeOptions(app, command);
    return Page().Text(app);
}

} // namespace PondlightSim
