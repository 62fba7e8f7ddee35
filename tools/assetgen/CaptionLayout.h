// Where a placeholder picture carries its words. One answer for the generator, which draws them there, and
// for the checks that nothing the game draws over a picture lands on them.
#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

/// One label of the luck wheel: a box of w x h turned by `angle` (radians, clockwise) about its centre.
struct SegmentLabel {
    std::string text;
    double cx = 0, cy = 0, angle = 0, w = 0, h = 0;
    Box bounds; // the turned box's bounding box
};

/// The areas of a w x h picture that carry its words: the shape's caption area (or the catalogue's
/// `captionBox`) moved clear of the keep-free areas, and the wheel's segment labels. Empty without words.
std::vector<Box> captionAreas(const Look& look, double w, double h);

/// The one caption area of a look; empty when it has no caption.
Box captionArea(const Look& look, double w, double h);

/// The wheel's segment labels, each on its segment's middle line at the outermost radius that keeps it
/// clear of the keep-free areas.
std::vector<SegmentLabel> wheelLabels(const Look& look, double w, double h);

/// The largest piece of `wanted` clear of every keep-free area; when too little of it is left, the best
/// piece of the whole picture instead.
Box clearOf(const Box& wanted, const std::vector<Box>& keepFree, double w, double h);

} // namespace assetgen
