#pragma once

#include "LaunchOptions.h"

#include <string>

namespace platform {

/// The options of the page's address, the browser's command line: `size=WxH`, `lang=ja`, `seed=N`, `bot=1`,
/// `skill=0..1`, `runs=N` (as --size, --language, --seed, --bot, --skill and --runs). `query` is the part after
/// "?" (a leading "?" is skipped), with percent escapes and "+" for a space. Other parameters are left to the
/// page. Returns the one-line reason a value is refused, naming the parameter, or an empty text.
std::string ParseQueryOptions(const std::string& query, LaunchOptions& options);

} // namespace platform
