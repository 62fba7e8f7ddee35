#pragma once

#include "cli/HelpPage.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

namespace PondlightCli {

enum class ParseOutcome {
    Run,     ///< the options are set
    Helped,  ///< the help page was printed: exit with 0
    Refused, ///< one line "<program>: <reason>" was printed on stderr: exit with 2
};

/// The process exit codes of both programs.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;   ///< something failed while running
inline constexpr int kExitBadUsage = 2; ///< a bad option or value

/// Checks that run once the options parsed: the reason the command line is refused, or an empty text.
using FurtherChecks = std::function<std::string()>;

/// Parses `argv` into the options of `app`. Help (-h, --help) prints `page` on stdout; a bad option or value, or a
/// reason given by `checks`, prints one line "<program>: <reason>" on stderr, in the program's own words rather
/// than the option library's.
ParseOutcome ParseOrExplain(CLI::App& app, int argc, const char* const* argv, const std::string& program,
                            const HelpPage& page, const FurtherChecks& checks = {});

/// The reason of a parse error as one line in the programs' words.
std::string Explained(const CLI::ParseError& error);

} // namespace PondlightCli
