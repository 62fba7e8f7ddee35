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

/// One of a costume's names on the plate under its picture, in its language's font.
struct NameLine {
    std::string text;
    std::string lang;
    Box box;
};

/// The plate across the foot of a w x h costume picture that carries the costume's names.
Box namePlateArea(double w, double h);

/// The costume's names on its plate, when the look shows them: the English name large on the first line,
/// the Japanese on the second, the Simplified and the Traditional Chinese side by side on the third (one
/// across the line where both are written alike).
std::vector<NameLine> nameLines(const Look& look, double w, double h);

/// The areas of a w x h picture that carry its words: the shape's caption area (or the catalogue's
/// `captionBox`) moved clear of the keep-free areas, a costume's names and the wheel's segment labels.
/// Empty without words.
std::vector<Box> captionAreas(const Look& look, double w, double h);

/// The one caption area of a look; empty when it has no caption.
Box captionArea(const Look& look, double w, double h);

/// The wheel's segment labels, each on its segment's middle line at the outermost radius that keeps it
/// clear of the keep-free areas.
std::vector<SegmentLabel> wheelLabels(const Look& look, double w, double h);

/// Where the wheel shows a costume instead of words: the largest upright square on each such segment's middle
/// line (the outer wheel never turns) that stays clear of the keep-free areas.
std::vector<SegmentLabel> wheelCostumeSpots(const Look& look, double w, double h);

/// The largest piece of `wanted` clear of every keep-free area; when too little of it is left, the best
/// piece of the whole picture instead.
Box clearOf(const Box& wanted, const std::vector<Box>& keepFree, double w, double h);

} // namespace assetgen
