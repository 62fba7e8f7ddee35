// Reduces a picture to at most 256 colours (alpha included) with libimagequant, for a palette PNG.
#pragma once

#include "RgbaPicture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace assetgen {

struct PalettePicture {
    int width = 0;
    int height = 0;
    std::vector<std::array<uint8_t, 4>> palette; // RGBA, at most 256 entries
    std::vector<uint8_t> indices;                // one per pixel, rows top to bottom

    const uint8_t* row(int y) const { return indices.data() + static_cast<std::size_t>(y) * width; }
};

/// libimagequant's estimate, 0..100, that a palette must reach: below it the picture keeps its full colour.
constexpr int kMinimumPaletteQuality = 90;

/// The picture in a palette of its own (dithered where its colours run smooth, so gradients do not band), or
/// nothing where 256 colours fall short of kMinimumPaletteQuality. The same pixels give the same palette and
/// indices on every machine: libimagequant runs on one thread with fixed settings.
std::optional<PalettePicture> quantize(const RgbaPicture& picture);

} // namespace assetgen
