// Armatures: a sheet of pose frames, its plist, and the ".ExportJson" description naming the animations as
// frame sequences.
#pragma once

#include "Catalogue.h"

#include <string>

namespace assetgen {

/// The sprite-frame name of frame `index` of `animation` ("Sk1_idle_0.png");
/// unique across all sheets because armature names are.
std::string armatureFrameName(const std::string& armature, const std::string& animation, int index);

/// Draws the pose frames at `scale` pixels per point and writes the texture and its sheet into `folder`.
void writeArmatureSheet(const Entry& entry, const std::string& folder, double scale);

/// Writes the description into `folder`. Its sizes are in points, so one copy serves every density.
void writeArmatureDescription(const Entry& entry, const std::string& folder);

} // namespace assetgen
