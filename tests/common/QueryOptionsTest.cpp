// The page's address as the game's options: the same values and the same one-line refusals as the command line.
#include "QueryOptions.h"

#include <gtest/gtest.h>

namespace platform {

namespace {

TEST(QueryOptions, GoodValuesSetTheirOptions)
{
    // A fresh options object starts from the defaults, so each checked field must have been
    // written by the query.
    LaunchOptions options;
    // An empty return means the whole query was accepted; otherwise the return is the refusal
    // line.
    EXPECT_EQ(ParseQueryOptions("?size=1080x1920&lang=zh-TW&seed=42&bot=1&skill=0.25&runs=3", options), "");
    EXPECT_EQ(options.screenWidth, 1080);
    EXPECT_EQ(options.screenHeight, 1920);
    EXPECT_EQ(options.language, "zh-TW");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_TRUE(options.bot);
    EXPECT_DOUBLE_EQ(options.botSkill, 0.25);
    EXPECT_EQ(options.botRuns, 3);
    // The query has bot=1 but no draw, so drawing stays off until it is asked for.
    EXPECT_FALSE(options.botDrawsFrames);
}

TEST(QueryOptions, TheAutoPlayerDrawsEveryFrameWhenAsked)
{
    LaunchOptions options;
    EXPECT_EQ(ParseQueryOptions("?bot=1&draw=1", options), "");
    EXPECT_TRUE(options.botDrawsFrames);
    // The same object is parsed into twice, so draw=0 has to write false over the true left by the
    // first query.
    EXPECT_EQ(ParseQueryOptions("?bot=1&draw=0", options), "");
    EXPECT_FALSE(options.botDrawsFrames);
}

TEST(QueryOptions, NothingGivenChangesNothingAndOtherParametersAreThePages)
{
    // Covers no text at all, a lone question mark, empty pairs, unknown names with and without a
    // value, and a query with no leading question mark.
    for (const char* query : {"", "?", "?&&", "?utm_source=mail&x", "fbclid=abc"}) {
        SCOPED_TRACE(query);
        LaunchOptions options;
        EXPECT_EQ(ParseQueryOptions(query, options), "");
        EXPECT_EQ(options.screenWidth, 720);
        // The seed and the language test false while unset, which tells a missing value from a
        // given one.
        EXPECT_FALSE(options.seed);
        EXPECT_FALSE(options.language);
        EXPECT_FALSE(options.bot);
    }
}

TEST(QueryOptions, EscapesAreDecoded)
{
    LaunchOptions options;
    // %5F is an underscore, %78 is x and %31 is 1, so the size reads 720x1280 once decoded.
    EXPECT_EQ(ParseQueryOptions("?lang=en%5FUS&size=720%78%31280", options), "");
    EXPECT_EQ(options.language, "en_US");
    EXPECT_EQ(options.screenHeight, 1280);
}

TEST(QueryOptions, BadValuesAreRefusedWithTheParameterNamed)
{
    struct Case {
        const char* query;
        const char* starts;
    };
    // 9223372036854775808 is 2 to the 63rd, one past the largest signed 64-bit number, and the
    // long row of nines overflows unsigned 64 bits too. %3Cscript%3E decodes to a word in angle
    // brackets, so the language is judged after decoding.
    const Case cases[] = {
        {"?size=720", "size: expected WIDTHxHEIGHT"},
        {"?size=0x1280", "size: expected WIDTHxHEIGHT"},
        {"?size=720x1280x3", "size: expected WIDTHxHEIGHT"},
        {"?size=", "size: expected WIDTHxHEIGHT"},
        {"?size=319x480", "size: 319x480 is smaller than the smallest screen"},
        {"?size=720x4097", "size: 720x4097 is larger than the largest screen"},
        {"?seed=9223372036854775808", "seed: expected a whole number up to"},
        {"?seed=-3", "seed: expected a whole number"},
        {"?seed=ten", "seed: expected a whole number"},
        {"?seed=99999999999999999999999", "seed: expected a whole number"},
        {"?lang=", "lang: expected a language"},
        {"?lang=%3Cscript%3E", "lang: expected a language"},
        {"?bot=yes", "bot: expected 0 or 1"},
        {"?bot=1&skill=1.5", "skill: expected a number from 0 to 1"},
        {"?bot=1&skill=nan", "skill: expected a number from 0 to 1"},
        {"?bot=1&skill=0.5x", "skill: expected a number from 0 to 1"},
        {"?bot=1&runs=0", "runs: expected a number of runs"},
        {"?bot=1&runs=2.5", "runs: expected a whole number"},
        {"?bot=1&draw=yes", "draw: expected 0 or 1"},
        {"?runs=3", "skill, runs and draw are for the auto-player"},
        {"?skill=1&bot=0", "skill, runs and draw are for the auto-player"},
        {"?draw=1", "skill, runs and draw are for the auto-player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        LaunchOptions options;
        const std::string error = ParseQueryOptions(c.query, options);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. An accepted query returns an empty string and fails it as well.
        EXPECT_EQ(error.rfind(c.starts, 0), 0u) << error;
    }
}

} // namespace

} // namespace platform
