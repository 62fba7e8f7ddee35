/*
 * Reads a query string into LaunchOptions one name=value pair at a time. ParseQueryOptions cuts
 * the text at "&" and "=", unescapes both halves and hands them to Apply, which checks the value
 * and stores it. The first refusal ends the parse, and pairs applied before it stay in the
 * options. Rules that join several parameters are tested after the last pair.
 */
#include "QueryOptions.h"

#include "OptionValues.h"

#include <cstdint>
#include <string_view>

namespace platform {

namespace {

// Gives -1 for a character that is no hex digit, which Unescape uses to recognise a broken escape.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%41" becomes 4 * 16 + 1 = 65, the letter A. An incomplete or malformed escape, such
            // as the end of "100%", fails the test above and is copied as it stands.
            plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

/// The reason for one parameter, or empty.
std::string Apply(const std::string& name, const std::string& value, LaunchOptions& options)
{
    if (name == "size")
        return ParseScreenSize(value, options.screenWidth, options.screenHeight);
    if (name == "lang") {
        if (value.empty() || value.size() > 35 ||
            value.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.@") !=
                std::string::npos)
            return "expected a language such as ja, en_US or zh-TW, got '" + value + "'";
        options.language = value;
        return {};
    }
    if (name == "seed") {
        std::uint64_t seed = 0;
        std::string error = ParseWholeNumber(value, seed, kLargestSeed);
        // The optional is set only for a good value, so a refused seed does not count as given.
        if (error.empty())
            options.seed = seed;
        return error;
    }
    if (name == "bot") {
        if (value != "0" && value != "1")
            return "expected 0 or 1, got '" + value + "'";
        options.bot = value == "1";
        return {};
    }
    if (name == "skill")
        return ParseNumberIn(value, 0.0, 1.0, options.botSkill);
    if (name == "runs") {
        std::uint64_t runs = 0;
        std::string error = ParseWholeNumber(value, runs);
        // The range is tested on the 64-bit number, before the cast to int below could cut it.
        if (error.empty() && (runs < 1 || runs > 1000000))
            error = "expected a number of runs from 1 to 1000000, got '" + value + "'";
        if (error.empty())
            options.botRuns = static_cast<int>(runs);
        return error;
    }
    if (name == "draw") {
        if (value != "0" && value != "1")
            return "expected 0 or 1, got '" + value + "'";
        options.botDrawsFrames = value == "1";
        return {};
    }
    return {};
}

} // namespace

std::string ParseQueryOptions(const std::string& query, LaunchOptions& options)
{
    std::string_view rest(query);
    if (!rest.empty() && rest.front() == '?')
        rest.remove_prefix(1);
    bool botOnly = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        // Splitting comes before unescaping, so "%26" and "%3D" can put "&" and "=" inside a
        // value. Without "=", the whole pair is the name and the value is empty, which makes a
        // bare "bot" an error.
        const std::string name = Unescape(pair.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? std::string{} : Unescape(pair.substr(equals + 1));
        const std::string error = Apply(name, value, options);
        if (!error.empty())
            return name + ": " + error;
        botOnly = botOnly || name == "skill" || name == "runs" || name == "draw";
    }
    // Testing after the loop makes the order irrelevant: "skill=0.5&bot=1" is accepted.
    if (botOnly && !options.bot)
        return "skill, runs and draw are for the auto-player: add bot=1";
    return {};
}

} // namespace platform
