// Packs frame rectangles into one texture, shelf by shelf, tallest first.
#pragma once

#include "Catalogue.h"

#include <vector>

namespace assetgen {

struct PackedSheet {
    Size texture;
    std::vector<Point> positions;  // top-left corner of each input, in input order
};

/// Chooses the texture width (up to maxWidth) that gives the squarest texture;
/// frames keep a gap of `padding` pixels. Deterministic.
PackedSheet packFrames(const std::vector<Size>& frames, int maxWidth, int padding = 2);

}  // namespace assetgen
