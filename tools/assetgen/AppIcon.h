// The home-screen icons of the web build (a pond under a glowing light), drawn at any size.
#pragma once

#include <string>

namespace assetgen {

/// Writes icon-<size>.png into `folder` for each size the web app manifest names (192 and 512).
void writeAppIcons(const std::string& folder);

} // namespace assetgen
