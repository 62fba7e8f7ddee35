// Packs frame rectangles into one texture, tallest first, each as low as it fits (free space kept as maximal
// rectangles).
#pragma once

#include "Catalogue.h"

#include <vector>

namespace assetgen {

struct PackedSheet {
    Size texture;
    std::vector<Point> positions; // top-left corner of each input, in input order
};

/// Chooses the texture width (up to maxWidth) that gives the smallest texture;
/// frames keep a gap of `padding` pixels. Deterministic.
PackedSheet packFrames(const std::vector<Size>& frames, int maxWidth, int padding = 2);

} // namespace assetgen
