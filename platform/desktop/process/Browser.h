#pragma once

#include <string>

namespace platform::desktop {

/// Opens a web address in the desktop's browser (SDL asks the desktop's opener to open it). Where there is no
/// opener, one line on stdout says so and names the address; the opener's own complaints stay off the terminal.
/// True when the address was handed to the opener.
bool OpenInBrowser(const std::string& url);

} // namespace platform::desktop
