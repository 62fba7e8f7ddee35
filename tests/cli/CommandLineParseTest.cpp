// The command lines' shared voice: a bad option or value is one line in the programs' own words, help is a page.

#include "cli/CommandLineParse.h"
#include "cli/OptionChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PondlightCli {
namespace {

// Drives the shared option parser with a tiny made-up program and checks its three outcomes: run,
// refused and helped. Parse sets up the options and the help page afresh for each call, captures
// both output streams and returns them with the outcome; ExpectRefused builds on it for the
// one-line mistakes. The last tests call the text wrapping and the option checks directly.
struct Outcome {
    ParseOutcome outcome = ParseOutcome::Run;
    std::string out;
    std::string err;
};

/// A small program's options: a number, a flag and a word.
Outcome Parse(std::vector<const char*> arguments, const FurtherChecks& checks = {})
{
    // The app keeps references to the three variables below and writes to them while parsing, so
    // they must live until ParseOrExplain returns.
    CLI::App app;
    int count = 0;
    bool loud = false;
    std::string word;
    app.set_help_flag("-h,--help", "show this page")->group("First");
    app.add_option("--count", count, "how many (default 0)")->type_name("N")->check(WholeNumber(1, 9))->group("First");
    app.add_flag("--loud", loud, "say it loudly")->group("Second");
    app.add_option("--word", word, "the word")->type_name("TEXT")->check(NotEmpty())->group("First");
    HelpPage page;
    page.summary = "tiny: a program of a test.";
    page.usage = "tiny [options]";
    // The reverse of the order in which the options above first name their groups, so the help
    // test can tell that this list decides.
    page.groups = {"Second", "First"};
    page.examples = {{"tiny --count 3", "three"}};
    page.closing = "Exit codes: 0, 2.";
    arguments.insert(arguments.begin(), "tiny");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Outcome result;
    result.outcome = ParseOrExplain(app, static_cast<int>(arguments.size()), arguments.data(), "tiny", page, checks);
    result.out = testing::internal::GetCapturedStdout();
    result.err = testing::internal::GetCapturedStderr();
    return result;
}

// Both streams are compared whole: the mistake goes to stderr as a single line and nothing, not
// even the help page, goes to stdout.
void ExpectRefused(const std::vector<const char*>& arguments, const std::string& line)
{
    const Outcome result = Parse(arguments);
    EXPECT_EQ(result.outcome, ParseOutcome::Refused);
    EXPECT_EQ(result.err, "tiny: " + line + "\n");
    EXPECT_EQ(result.out, "");
}

TEST(CommandLineParse, GoodOptionsRunQuietly)
{
    const Outcome result = Parse({"--count", "3", "--loud", "--word", "hi"});
    EXPECT_EQ(result.outcome, ParseOutcome::Run);
    EXPECT_EQ(result.out + result.err, "");
}

TEST(CommandLineParse, EachMistakeIsOneLineInTheProgramsWords)
{
    // Text that is no number and a number outside the range get the same line, so the user sees
    // the permitted range either way.
    ExpectRefused({"--count", "x"}, "--count: expected a whole number from 1 to 9, got 'x'");
    ExpectRefused({"--count", "0"}, "--count: expected a whole number from 1 to 9, got '0'");
    ExpectRefused({"--count"}, "--count needs a value");
    ExpectRefused({"--count", "1", "--count", "2"}, "--count is given more than once");
    ExpectRefused({"--nope"}, "unknown option --nope (--help lists them)");
    ExpectRefused({"stray"}, "unexpected argument 'stray' (every option starts with --; --help lists them)");
    ExpectRefused({"--loud=maybe"}, "--loud takes no value, got 'maybe'");
    // An empty value after the equals sign is refused in the same words as a value left out.
    ExpectRefused({"--word="}, "--word needs a value");
}

TEST(CommandLineParse, FurtherChecksRefuseInTheSameForm)
{
    // --loud alone is a valid command line to the parser, so this refusal comes from the callback.
    // It returns the bare message, and the program's name and the newline are added for it.
    const Outcome result = Parse({"--loud"}, [] { return std::string("--loud needs --word: a word to say"); });
    EXPECT_EQ(result.outcome, ParseOutcome::Refused);
    EXPECT_EQ(result.err, "tiny: --loud needs --word: a word to say\n");
}

TEST(CommandLineParse, HelpIsAPageOnStdout)
{
    // A good option before --help does not turn the call into a run.
    const Outcome result = Parse({"--count", "3", "--help"});
    EXPECT_EQ(result.outcome, ParseOutcome::Helped);
    EXPECT_EQ(result.err, "");
    const std::string& page = result.out;
    EXPECT_EQ(page.rfind("tiny: a program of a test.\n\nUsage: tiny [options]\n", 0), 0u) << page;
    // The groups in the order asked for, each option with its value's name and no table of the library's own.
    const std::size_t second = page.find("Second:\n  --loud ");
    const std::size_t first = page.find("First:\n  --help ");
    // npos is the largest size_t, so without these two checks a missing "First" group would still
    // pass the order comparison below.
    ASSERT_NE(second, std::string::npos) << page;
    ASSERT_NE(first, std::string::npos) << page;
    EXPECT_LT(second, first);
    EXPECT_NE(page.find("  --count N "), std::string::npos) << page;
    EXPECT_NE(page.find("how many (default 0)"), std::string::npos) << page;
    for (const char* libraryWords : {"TEXT:TEXT", "Needs:", "Excludes:", "REQUIRED", "[OPTIONS]", "INT"})
        EXPECT_EQ(page.find(libraryWords), std::string::npos) << libraryWords << " in\n" << page;
    EXPECT_NE(page.find("Examples:\n  tiny --count 3\n      three\n"), std::string::npos) << page;
    EXPECT_NE(page.find("\nExit codes: 0, 2.\n"), std::string::npos) << page;
}

TEST(HelpPage, TextIsWrappedToTheTerminalsWidth)
{
    // The text starts at column 4 (after a term) and every line ends by column 30.
    const std::string text = Wrapped("one two three four five six seven eight nine ten", 4, 30);
    // The first line holds 23 characters and ends at column 27; " six" would take it to 31. It has
    // no indent of its own because the term already fills those columns, while the next line
    // brings its four spaces.
    EXPECT_EQ(text, "one two three four five\n    six seven eight nine ten");
}

TEST(OptionChecks, NumbersAreFiniteAndWithinTheirRange)
{
    // A CLI11 validator takes its text by non-const reference, so the copy gives it something to
    // bind to. It returns the error message, or an empty string when the value is accepted.
    const auto check = [](const CLI::Validator& validator, std::string text) { return validator(text); };
    EXPECT_EQ(check(FiniteRange(0, 1), "0.5"), "");
    // NaN compares false with both bounds, so a plain test for below or above the range would let
    // it through.
    EXPECT_EQ(check(FiniteRange(0, 1), "nan"), "expected a number from 0 to 1, got 'nan'");
    EXPECT_EQ(check(FiniteRange(0, 1), "inf"), "expected a number from 0 to 1, got 'inf'");
    EXPECT_EQ(check(WholeNumber(), "12"), "");
    // The wording follows the bounds: an example when there are none, "up to 10" when the range
    // starts at 0, and "from 1 to 9" as in the tests above.
    EXPECT_EQ(check(WholeNumber(), "-3"), "expected a whole number such as 600, got '-3'");
    EXPECT_EQ(check(WholeNumber(0, 10), "11"), "expected a whole number up to 10, got '11'");
    EXPECT_EQ(check(ExistingFolder(), "/"), "");
    EXPECT_EQ(check(ExistingFolder(), "/no/such/folder"), "no such folder: /no/such/folder");
    // The path exists but is a folder, which gets a different message from a path that is not
    // there.
    EXPECT_EQ(check(ExistingFile(), "/"), "not a file: /");
}

} // namespace
} // namespace PondlightCli
