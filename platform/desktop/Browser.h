#pragma once

#include <string>

/// Opens a web address in the desktop's browser (SDL asks the desktop to open it). Where nothing can open
/// it, one line on stdout says so and where to go; what the desktop's opener printed goes to the game's log.
/// True when the desktop took the address.
bool OpenInBrowser(const std::string& url);
