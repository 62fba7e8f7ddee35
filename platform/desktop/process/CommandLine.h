#pragma once

#include "LaunchOptions.h"

#include <string>
#include <vector>

namespace platform::desktop {

enum class CommandLineResult {
    Run,       ///< options are in `options`
    ExitOk,    ///< help was printed
    ExitError, ///< a one-line error was printed; exit with code 2
};

/// Parses the options; prints help or a one-line error itself. `defaultResourceRoots` are used when no
/// --resources is given.
CommandLineResult ParseCommandLine(int argc, const char* const* argv,
                                   const std::vector<std::string>& defaultResourceRoots, LaunchOptions& options);

/// The page --help prints.
std::string CommandLineHelp();

} // namespace platform::desktop
