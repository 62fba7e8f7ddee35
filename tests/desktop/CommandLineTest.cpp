// The game's command line: options that mean nothing without another are refused, naming it, and the help page
// lists every option group, every script step and whole examples the game takes as they are.

#include "process/CommandLine.h"
#include "input/InputScript.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

// What one parse gave: the verdict, everything it wrote to the error stream, and the options it
// filled in.
struct Parsed {
    CommandLineResult result = CommandLineResult::Run;
    std::string err;
    LaunchOptions options;
};

// Puts the program's name first, as a real argv has it, and collects what the parser writes to the
// error stream. The pointers borrow from the caller's strings, which outlive the call.
Parsed Parse(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"pondlight"};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    Parsed parsed;
    testing::internal::CaptureStderr();
    parsed.result = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), {"res"}, parsed.options);
    parsed.err = testing::internal::GetCapturedStderr();
    return parsed;
}

// Compares the whole error output, so the refusal must be exactly one line with the program's name
// in front, and no usage text may follow it.
void ExpectRefused(const std::vector<std::string>& arguments, const std::string& line)
{
    std::string joined;
    for (const std::string& argument : arguments)
        joined += argument + " ";
    SCOPED_TRACE(joined);
    const Parsed parsed = Parse(arguments);
    EXPECT_EQ(parsed.result, CommandLineResult::ExitError);
    EXPECT_EQ(parsed.err, "pondlight: " + line + "\n");
}

TEST(CommandLine, BotOptionsWithoutTheBotAreRefusedNamingIt)
{
    ExpectRefused({"--runs", "5", "--headless"}, "--runs needs --bot: it is how many runs the bot plays");
    ExpectRefused({"--skill", "0.5"}, "--skill needs --bot: it is how well the bot plays");
    ExpectRefused({"--seconds", "30", "--headless"}, "--seconds needs --bot: it is how long the bot plays");
    ExpectRefused({"--json", "--headless"}, "--json needs --bot: it prints the bot's lines as JSON");
    // The same options pass once the bot is there, so the refusals above come from its absence and
    // not from the values.
    EXPECT_EQ(Parse({"--bot", "--headless", "--runs", "5", "--skill", "0.5", "--json"}).result, CommandLineResult::Run);
}

TEST(CommandLine, PictureOptionsWithoutAPictureAreRefusedNamingIt)
{
    ExpectRefused({"--screenshot", "x.png"}, "--screenshot needs --at: it is the moment of the picture");
    ExpectRefused({"--screenshots", "shots"}, "--screenshots needs --every: it is the time between the pictures");
    ExpectRefused({"--every", "2"}, "--every needs --screenshots: it spaces the pictures of a series");
    // The time alone fits either a single picture or a series, so the refusal has to name both
    // options.
    ExpectRefused({"--at", "3", "--headless"},
                  "--at needs --screenshot or --screenshots: it is the moment of the picture or the end of the series");
    ExpectRefused({"--scale", "0.5"}, "--scale needs --screenshot or --screenshots: it sizes the pictures");
    // These two lines complete the pairs refused above: a picture with its moment, and a series
    // with its spacing and its end.
    EXPECT_EQ(Parse({"--screenshot", "x.png", "--at", "3", "--scale", "0.5"}).result, CommandLineResult::Run);
    EXPECT_EQ(Parse({"--screenshots", "d", "--every", "1", "--at", "3"}).result, CommandLineResult::Run);
}

TEST(CommandLine, OptionsThatCannotGoTogetherAreRefusedNamingBoth)
{
    ExpectRefused({"--screenshot", "x.png", "--at", "1", "--screenshots", "d", "--every", "1"},
                  "--screenshot cannot go with --screenshots: one picture or a series");
    ExpectRefused({"--bot", "--script", "play"}, "--bot cannot go with --script: one player at a time");
    ExpectRefused({"--bot", "--runs", "2", "--seconds", "9"},
                  "--runs cannot go with --seconds: the bot stops after a number of runs or after a time");
    ExpectRefused({"--bot", "--frames", "60"},
                  "--frames cannot go with --bot: the bot stops after --runs or --seconds");
    ExpectRefused({"--frames", "60", "--screenshot", "x.png", "--at", "1"},
                  "--frames cannot go with --screenshot: --at says when the pictures end");
    ExpectRefused({"--headless", "--software"}, "--software cannot go with --headless: it is how the window draws");
    ExpectRefused({"--uncapped", "--screenshots", "d", "--every", "1"},
                  "--uncapped cannot go with --screenshots: only the window waits for the frame interval");
    // Here the bot and a frame count clash among otherwise valid options; the next line drops the
    // bot and its runs, and the rest is accepted. Only the verdict is checked, not the message.
    EXPECT_EQ(Parse({"--software", "--uncapped", "--frames", "60", "--bot", "--runs", "1"}).result,
              CommandLineResult::ExitError);
    EXPECT_EQ(Parse({"--software", "--uncapped", "--frames", "60"}).result, CommandLineResult::Run);
}

// Ties the help page to the parser's own list of steps, so a step added to the parser without a
// help line fails here.
TEST(CommandLine, HelpListsEveryScriptStepTheParserKnows)
{
    const std::string help = CommandLineHelp();
    const std::vector<InputScript::StepForm> steps = InputScript::KnownSteps();
    ASSERT_FALSE(steps.empty());
    for (const InputScript::StepForm& step : steps) {
        // The line break, the two spaces and the space after it make this match a step's own line
        // in the list, not a mention inside a sentence.
        EXPECT_NE(help.find("\n  " + step.written + " "), std::string::npos) << step.written << " is not in\n" << help;
        // The step as the help writes it is one the parser takes (S, X and Y stand for numbers).
        std::string example = step.written;
        // Swaps a placeholder at the end of the form for numbers: a form ending in :X:Y ends in
        // :10:20 instead, and one ending in :S ends in :1.5. A form with neither is parsed as
        // written.
        for (const auto& [name, number] : {std::pair<std::string, std::string>{":X:Y", ":10:20"}, {":S", ":1.5"}})
            if (example.size() > name.size() && example.compare(example.size() - name.size(), name.size(), name) == 0)
                example.replace(example.size() - name.size(), name.size(), number);
        std::string error;
        EXPECT_TRUE(InputScript::Parse(example, error)) << example << ": " << error;
    }
    // And a step it does not list is refused, naming the listed ones.
    std::string error;
    // The refusal must name every known step, so the player can correct the script from the
    // message alone.
    EXPECT_FALSE(InputScript::Parse("jump", error));
    for (const InputScript::StepForm& step : steps)
        EXPECT_NE(error.find(step.written), std::string::npos) << error;
}

TEST(CommandLine, HelpShowsTheGroupsTheDefaultsAndThreeWholeExamples)
{
    const std::string help = CommandLineHelp();
    // Each heading must be found further on than the one before it, which checks presence and
    // order in one pass. Starting from 0 also requires some text ahead of the first heading.
    std::size_t last = 0;
    for (const char* group : {"\nPlay:\n", "\nLook (pictures, no display needed):\n", "\nLet the bot play:\n",
                              "\nMeasure:\n", "\nScript steps", "\nExamples:\n", "\nExit codes: "}) {
        const std::size_t at = help.find(group);
        // Stops the test when a heading is missing; the examples below are cut out from the last
        // headings' position, and substr throws when given npos.
        ASSERT_NE(at, std::string::npos) << group << " is not in\n" << help;
        EXPECT_GT(at, last) << group << " out of order";
        last = at;
    }
    for (const char* defaults : {"(default 720x1280)", "(default 1)", "~/.local/share/pondlight/"})
        EXPECT_NE(help.find(defaults), std::string::npos) << defaults;
    // Wording that must not show up in the help page.
    for (const char* libraryWords : {"TEXT:TEXT", "Needs:", "Excludes:", "[OPTIONS]"})
        EXPECT_EQ(help.find(libraryWords), std::string::npos) << libraryWords;

    // Every example is a whole command line the game takes as it is (up to a pipe into another program).
    std::istringstream lines(help.substr(help.find("\nExamples:\n")));
    int examples = 0;
    const testsupport::TemporaryFolder folder("help-example");
    for (std::string line; std::getline(lines, line);) {
        // Only lines indented by two spaces and starting with the program's name are commands;
        // headings and explanations are passed over.
        if (line.rfind("  pondlight ", 0) != 0)
            continue;
        ++examples;
        // Drops everything from the first pipe on. Without a pipe, find gives npos and substr
        // keeps the whole line.
        std::istringstream words(line.substr(0, line.find(" | ")));
        std::vector<std::string> arguments;
        // Words are split at white space only, so an example with a quoted argument containing
        // spaces would be cut apart here. The folder named in the examples is replaced by a
        // temporary one, so the test does not depend on what is in /tmp.
        for (std::string word; words >> word;)
            arguments.push_back(word == "/tmp/e" ? folder.path().string() : word);
        // The first word is the program's name, which Parse adds by itself.
        arguments.erase(arguments.begin());
        const Parsed parsed = Parse(arguments);
        EXPECT_EQ(parsed.result, CommandLineResult::Run) << line << "\n" << parsed.err;
    }
    // Without this count the loop would also pass when no line was recognised as an example.
    EXPECT_EQ(examples, 3);
}

} // namespace
} // namespace platform::desktop
