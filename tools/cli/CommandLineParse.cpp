/*
 * Runs the option library's parser and maps every handled ending to an outcome: options set, help
 * printed, or a one-line refusal on stderr. The library reports by exception, and Explained
 * rewords its errors by exception type and by picking their message apart. The patterns must
 * therefore match the library's wording; a message that fits none of them is passed on unchanged.
 */
#include "cli/CommandLineParse.h"

#include <cstdio>

namespace PondlightCli {

namespace {

/// The option a message of the option library starts with ("--frames: ..."), or empty.
std::string LeadingOption(const std::string& message)
{
    if (message.rfind("--", 0) != 0)
        return {};
    // With neither a colon nor a space, end is npos and substr returns the whole message.
    const std::size_t end = message.find_first_of(": ");
    return message.substr(0, end);
}

std::string AfterColon(const std::string& message)
{
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

} // namespace

std::string Explained(const CLI::ParseError& error)
{
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::string extra = AfterColon(message);
        // A leading dash means a mistyped option, anything else a stray word; the two get
        // different advice.
        if (extra.rfind("-", 0) == 0)
            return "unknown option " + extra + " (--help lists them)";
        return "unexpected argument '" + extra + "' (every option starts with --; --help lists them)";
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        const std::string option = LeadingOption(message);
        // Has to come before the general case below, which would report a repeated option as one
        // lacking its value.
        if (message.find("At Most") != std::string::npos)
            return option + " is given more than once";
        if (!option.empty())
            return option + " needs a value";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        const std::size_t equals = message.find(" = ");
        if (message.rfind("Could not convert: ", 0) == 0 && equals != std::string::npos) {
            // The opening text is 19 characters long. In "Could not convert: --quiet = 5" the
            // equals text is found at 26, so 7 characters give "--quiet", and skipping the 3 of "
            // = " gives "5".
            const std::string option = message.substr(19, equals - 19);
            return option + " takes no value, got '" + message.substr(equals + 3) + "'";
        }
    }
    return message;
}

ParseOutcome ParseOrExplain(CLI::App& app, int argc, const char* const* argv, const std::string& program,
                            const HelpPage& page, const FurtherChecks& checks)
{
    std::string refusal;
    try {
        app.parse(argc, argv);
        // Runs only after a successful parse, so the checks can read the options' values.
        if (checks)
            refusal = checks();
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so this handler must stay first, or a request for
        // help would end as a refusal.
        std::fputs(page.Text(app).c_str(), stdout);
        std::fflush(stdout);
        return ParseOutcome::Helped;
    } catch (const CLI::ParseError& error) {
        refusal = Explained(error);
    }
    if (refusal.empty())
        return ParseOutcome::Run;
    std::fprintf(stderr, "%s: %s\n", program.c_str(), refusal.c_str());
    return ParseOutcome::Refused;
}

} // namespace PondlightCli
