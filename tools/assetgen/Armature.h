// Armatures: a sheet of pose frames side by side, its plist, and the
// ".ExportJson" description naming the animations as frame sequences.
#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

/// The sprite-frame name of frame `index` of `animation` ("Sk1_idle_0.png");
/// unique across all sheets because armature names are.
std::string armatureFrameName(const std::string& armature, const std::string& animation, int index);

/// Draws and writes the texture, sheet and description of one armature into
/// `folder`; returns the frame names it registered.
std::vector<std::string> writeArmature(const Entry& entry, const std::string& folder);

} // namespace assetgen
