// A picture as straight (not premultiplied) RGBA bytes, the form PNG and the quantizer take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes, rows top to bottom

    const uint8_t* row(int y) const { return rgba.data() + static_cast<std::size_t>(y) * width * 4; }
};

} // namespace assetgen
