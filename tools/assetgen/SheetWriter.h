// Draws a set of frames into one packed texture and writes it with its sprite-sheet description.
#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

/// One frame of a sheet: its name, its size in points and what paint() draws into it.
struct SheetMember {
    std::string name;
    Size size;
    const Look* look = nullptr;
    std::string pose; // empty: the look's own
    int frame = 0;
    int frames = 1;
};

struct SheetFiles {
    std::string folder;
    std::string plist;
    std::string texture;
};

/// Packs the members at `scale` pixels per point (the texture at most `maxWidth` pixels wide), draws them and
/// writes the texture and its description, whose rectangles and sizes are in the texture's pixels. A member
/// takes its points times the scale, rounded up to whole pixels, in the texture; its frame records the exact
/// product, a half pixel less for an odd size at 1.5.
void writeSheet(const std::vector<SheetMember>& members, double scale, int maxWidth, const SheetFiles& files);

} // namespace assetgen
