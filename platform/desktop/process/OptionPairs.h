#pragma once

#include <functional>
#include <string>

namespace platform::desktop {

/// Whether an option (such as "--runs") was given on the command line.
using OptionGiven = std::function<bool(const std::string& option)>;

/// Options that mean something only with another (--runs without --bot would be ignored) and options that cannot
/// go together (one picture or a series): the one-line reason a command line is refused, naming the options, or
/// an empty text when every given option can do what it says.
std::string CheckOptionPairs(const OptionGiven& given);

} // namespace platform::desktop
