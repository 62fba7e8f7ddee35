// pondlight-sim's command line speaks as the game's does: one line "pondlight-sim: ..." for a mistake, a help
// page of the same shape.

#include "sim/SimCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BotTest {
namespace {

// Runs pondlight-sim's command-line parser inside the test process and checks what comes back: the
// outcome, the text written to stderr and the filled-in command. Parse builds the argument list,
// captures stderr around the one parser call and returns all three in a Parsed, so the tests share
// no state. The help test does without Parse and reads the page as a string.
struct Parsed {
    PondlightCli::ParseOutcome outcome = PondlightCli::ParseOutcome::Run;
    std::string err;
    PondlightSim::SimCommand command;
};

Parsed Parse(std::vector<const char*> arguments)
{
    // The parser takes its arguments as main gets them, program name first, so {"--out"} reaches
    // it with a count of two.
    arguments.insert(arguments.begin(), "pondlight-sim");
    Parsed parsed;
    // googletest allows one stderr capture at a time, so GetCapturedStderr must end this one
    // before the next Parse starts another.
    testing::internal::CaptureStderr();
    parsed.outcome =
        PondlightSim::ParseSimCommandLine(static_cast<int>(arguments.size()), arguments.data(), parsed.command);
    parsed.err = testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(SimCommandLine, MistakesAreOneLineInTheGamesForm)
{
    // Cases about other options also give --out, so that the missing folder is not the mistake
    // reported. 0.3 and 0.30 differ as text but are one skill, and the line quotes the second
    // spelling.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--runs", "x", "--out", "o"}, "--runs: expected a whole number from 1 to 10000000, got 'x'"},
        {{"--runs", "5"}, "--out is required"},
        {{"--out", "o", "--jobs", "0"}, "--jobs: expected a whole number from 1 to 256, got '0'"},
        {{"--out", "o", "--skill", "2"}, "--skill: expected a number from 0 to 1, got '2'"},
        {{"--out", "o", "--skill", "0.3,nan"}, "--skill: expected a number from 0 to 1, got 'nan'"},
        {{"--out", "o", "--skill", "0.3,0.30"}, "--skill: 0.30 is given twice"},
        {{"--out", "o", "--nope"}, "unknown option --nope (--help lists them)"},
        {{"--out", "o", "--pondlight", "/no/such/game"}, "--pondlight: no such file: /no/such/game"},
        {{"--out"}, "--out needs a value"},
    };
    for (const auto& [arguments, line] : cases) {
        const Parsed parsed = Parse(arguments);
        EXPECT_EQ(parsed.outcome, PondlightCli::ParseOutcome::Refused) << line;
        // Comparing the whole text, prefix and newline included, makes a second line of output
        // fail the test as well.
        EXPECT_EQ(parsed.err, "pondlight-sim: " + line + "\n");
    }
}

TEST(SimCommandLine, SkillsAreOneOrSeveral)
{
    const Parsed one = Parse({"--out", "o", "--skill", "0.75", "--runs", "60"});
    ASSERT_EQ(one.outcome, PondlightCli::ParseOutcome::Run) << one.err;
    EXPECT_EQ(one.command.skills, std::vector<double>{0.75});
    EXPECT_EQ(one.command.options.runs, 60);
    const Parsed several = Parse({"--out", "o", "--skill", "0.3,0.6,1"});
    ASSERT_EQ(several.outcome, PondlightCli::ParseOutcome::Run) << several.err;
    EXPECT_EQ(several.command.skills, (std::vector<double>{0.3, 0.6, 1.0}));
    EXPECT_EQ(several.command.options.runs, 100) << "the default";
    const Parsed none = Parse({"--out", "o"});
    EXPECT_EQ(none.command.skills, std::vector<double>{1.0}) << "the default";
}

TEST(SimCommandLine, HelpHasTheGamesShape)
{
    const std::string help = PondlightSim::SimCommandLineHelp();
    // rfind from position 0 can match only at the very start, so this asks whether the page begins
    // with the program's name.
    EXPECT_EQ(help.rfind("pondlight-sim: ", 0), 0u) << help;
    for (const char* part : {"\n\nUsage: pondlight-sim --out DIR [options]\n", "\n  --skill F[,F...] ",
                             "\nExamples:\n  pondlight-sim ", "\nExit codes: 0 done; 1 "})
        EXPECT_NE(help.find(part), std::string::npos) << part << " is not in\n" << help;
    // Traces of the option library's own help layout would mean that its page had leaked into this
    // one.
    for (const char* libraryWords : {"INT:INT", "REQUIRED", "TEXT:FILE", "[OPTIONS]"})
        EXPECT_EQ(help.find(libraryWords), std::string::npos) << libraryWords;
}

} // namespace
} // namespace BotTest
