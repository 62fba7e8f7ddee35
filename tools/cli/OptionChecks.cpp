/*
 * Makes validators for command-line options: each receives a value's text and returns an empty
 * string to accept it, or the reason for refusing it. The number checks hand the parsing to the
 * platform functions and use only the verdict, not the parsed number.
 */
#include "cli/OptionChecks.h"

#include "OptionValues.h"

#include <filesystem>
#include <system_error>

namespace PondlightCli {

CLI::Validator WholeNumber(std::uint64_t lowest, std::uint64_t largest)
{
    // The limits are captured by value because the validator outlives this call.
    return CLI::Validator(
        [lowest, largest](std::string& text) -> std::string {
            std::uint64_t value = 0;
            std::string error = platform::ParseWholeNumber(text, value, largest);
            // With a lowest of 0 the parser's own message stands. Otherwise any failure is
            // reworded to name both ends: WholeNumber(1, 10) answers "0" with "expected a whole
            // number from 1 to 10, got '0'".
            if (lowest > 0 && (!error.empty() || value < lowest))
                error = "expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(largest) +
                        ", got '" + text + "'";
            return error;
        },
        "");
}

CLI::Validator FiniteRange(double lowest, double highest)
{
    return CLI::Validator(
        [lowest, highest](std::string& text) -> std::string {
            double value = 0.0;
            return platform::ParseNumberIn(text, lowest, highest, value);
        },
        "");
}

CLI::Validator NotEmpty()
{
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "expected a value, got an empty one" : ""; }, "");
}

CLI::Validator ExistingFolder()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // With an error code the calls return false on failure instead of throwing, so a path
            // that cannot be examined is refused too.
            std::error_code failure;
            if (std::filesystem::is_directory(text, failure))
                return {};
            // The second look only chooses the wording: a plain file at this path is "not a
            // folder".
            return std::filesystem::exists(text, failure) ? "not a folder: " + text : "no such folder: " + text;
        },
        "");
}

CLI::Validator ExistingFile()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::error_code failure;
            // Symbolic links are followed, so a link to a regular file passes, while a folder is
            // refused as "not a file".
            if (std::filesystem::is_regular_file(text, failure))
                return {};
            return std::filesystem::exists(text, failure) ? "not a file: " + text : "no such file: " + text;
        },
        "");
}

} // namespace PondlightCli
