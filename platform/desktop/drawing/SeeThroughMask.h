#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform::desktop {

/// Where a picture lets what lies below show through: one bit per pixel, set where the pixel is not opaque, in
/// rows of `words` 64-bit words. Without bits nothing is known (nor needed: an opaque picture has none).
struct SeeThroughMask {
    const std::uint64_t* bits = nullptr;
    int words = 0;
    int width = 0;
    int height = 0;

    bool Known() const { return bits != nullptr; }
    /// Whether the rectangle lies within the picture.
    bool Holds(int x, int y, int w, int h) const
    {
        return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width && y + h <= height;
    }
    /// Whether the pixels x .. x + w - 1 of the row are all opaque (within the picture).
    bool RowOpaque(int row, int x, int w) const
    {
        const std::uint64_t* line = bits + static_cast<std::size_t>(row) * static_cast<std::size_t>(words);
        for (int column = x; column < x + w;) {
            const int bit = column % 64;
            const int span = std::min(64 - bit, x + w - column);
            const std::uint64_t wanted = span == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << span) - 1) << bit;
            if ((line[column / 64] & wanted) != 0)
                return false;
            column += span;
        }
        return true;
    }
};

} // namespace platform::desktop
