// Pages for artists: every placeholder picture on one contact sheet, and the game's screens side by side.
#pragma once

#include "Catalogue.h"

#include <string>

namespace assetgen {

/// Every picture of the catalogue with its name, size and the screens that show it; the areas the game draws
/// on are outlined (magenta), and where the caption goes (cyan). `cellSize` is each picture's box in pixels.
void writeContactSheet(const Catalogue& catalogue, const std::string& path, int cellSize);

/// The screenshots of a folder, named "<NN>-<screen>@<W>x<H>.png", as a table: a row per screen (in the order
/// of NN), a column per size, each picture `rowHeight` pixels high.
void writeGallery(const std::string& folder, const std::string& path, int rowHeight);

} // namespace assetgen
