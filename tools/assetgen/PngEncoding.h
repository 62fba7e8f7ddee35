// PNG files in memory: full colour or palette, deflated as hard as libdeflate goes, and the choice between them,
// or quickly.
#pragma once

#include "PaletteQuantizer.h"
#include "RgbaPicture.h"

#include <cstdint>
#include <vector>

namespace assetgen {

enum class PngColours {
    PaletteWhereItPays, // the palette file where it reaches the quality and is the smaller
    Full,               // every picture in full colour, as small as it gets
    ExactQuickly,       // every picture exactly as drawn, at zlib's fastest: for checks that compare drawings
};

/// Pictures of up to this many pixels are encoded both ways to find the smaller file; above it, one byte a
/// pixel against four has always won, and the full-colour encoding at the highest level would cost more than the rest.
constexpr int kComparedPixels = 256 * 256;

/// RGBA, 8 bits a channel; of the encodings with no filter and with libpng's choice per row, the smaller.
std::vector<uint8_t> encodeFullColour(const RgbaPicture& picture);
/// PLTE with a tRNS as long as the last entry that is not opaque, 1, 2, 4 or 8 bits a pixel as the palette
/// needs, unfiltered: differences of palette indices compress worse (by a quarter on the generated sheets).
std::vector<uint8_t> encodePalette(const PalettePicture& picture);
/// RGBA at zlib's fastest level, each row filtered by its left neighbour.
std::vector<uint8_t> encodeQuickly(const RgbaPicture& picture);
/// The file the generator writes for the picture.
std::vector<uint8_t> encodePng(const RgbaPicture& picture, PngColours colours);

} // namespace assetgen
