#pragma once

#include "LaunchOptions.h"

#include <string>

namespace platform::web {

/// What one start of the game in the page is asked for: the address's options, the auto-player's defaults, the
/// browser's language and the screen under the canvas. `error` is the one-line reason an option of the address
/// is refused (the game then does not start).
struct PageLaunch {
    LaunchOptions options;
    std::string error;
};

/// The launch as main() makes it, from the page as it is now.
PageLaunch LaunchFromPage();

/// The folder of the picture set the game draws with on the screen of `options` ("" for the plain set): the one
/// the launch picks for its design scale.
const char* PictureFolderFor(const LaunchOptions& options);

} // namespace platform::web
