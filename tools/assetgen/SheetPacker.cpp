#include "SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace assetgen {
namespace {

PackedSheet packInto(const std::vector<Size>& frames, const std::vector<size_t>& order, int width, int padding)
{
    PackedSheet sheet;
    sheet.positions.resize(frames.size());
    int x = 0, y = 0, shelfHeight = 0, usedWidth = 0;
    for (size_t i : order) {
        const Size& f = frames[i];
        if (x > 0 && x + f.width > width) {
            y += shelfHeight + padding;
            x = 0;
            shelfHeight = 0;
        }
        sheet.positions[i] = Point{x, y};
        x += f.width + padding;
        usedWidth = std::max(usedWidth, x - padding);
        shelfHeight = std::max(shelfHeight, f.height);
    }
    sheet.texture = Size{usedWidth, y + shelfHeight};
    // round up to a multiple of 4 so that textures stay aligned for renderers that care
    sheet.texture.width = (sheet.texture.width + 3) / 4 * 4;
    sheet.texture.height = (sheet.texture.height + 3) / 4 * 4;
    return sheet;
}

}  // namespace

PackedSheet packFrames(const std::vector<Size>& frames, int maxWidth, int padding)
{
    if (frames.empty()) return PackedSheet{Size{4, 4}, {}};
    int widest = 0;
    for (const Size& f : frames) widest = std::max(widest, f.width);
    if (widest > maxWidth) throw std::runtime_error("a frame is wider than its sheet may be");
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames[a].height > frames[b].height; });
    // Prefer the squarest texture (smallest longer side), then the smallest area:
    // tall thin textures exceed renderers' size limits first.
    PackedSheet best;
    long long bestSide = -1, bestArea = -1;
    for (int width = widest; width <= maxWidth; width += 64) {
        PackedSheet candidate = packInto(frames, order, width, padding);
        long long side = std::max(candidate.texture.width, candidate.texture.height);
        long long area = 1LL * candidate.texture.width * candidate.texture.height;
        if (bestSide < 0 || side < bestSide || (side == bestSide && area < bestArea)) {
            best = candidate;
            bestSide = side;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace assetgen
