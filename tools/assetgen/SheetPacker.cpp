#include "SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace assetgen {
namespace {

// Textures longer than this on a side exceed common renderers' limits.
constexpr int kLongestSide = 4096;

struct Rect {
    int x, y, width, height;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(const Rect& o) const
    {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool overlaps(const Rect& o) const { return o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom(); }
};

/// The free space of a strip `width` wide, kept as maximal rectangles (each may overlap others).
class FreeSpace {
public:
    explicit FreeSpace(int width) : m_free{{0, 0, width, kLongestSide * 2}} {}

    /// The lowest place (then the leftmost) where a w x h rectangle fits; false when none does.
    bool lowestPlace(int w, int h, Point& at) const
    {
        bool found = false;
        int bestBottom = 0, bestX = 0;
        for (const Rect& f : m_free) {
            if (f.width < w || f.height < h)
                continue;
            const int bottom = f.y + h;
            if (!found || bottom < bestBottom || (bottom == bestBottom && f.x < bestX)) {
                found = true;
                bestBottom = bottom;
                bestX = f.x;
                at = Point{f.x, f.y};
            }
        }
        return found;
    }

    void occupy(const Rect& used)
    {
        std::vector<Rect> next;
        next.reserve(m_free.size() + 4);
        for (const Rect& f : m_free) {
            if (!f.overlaps(used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x)
                next.push_back(Rect{f.x, f.y, used.x - f.x, f.height});
            if (used.right() < f.right())
                next.push_back(Rect{used.right(), f.y, f.right() - used.right(), f.height});
            if (used.y > f.y)
                next.push_back(Rect{f.x, f.y, f.width, used.y - f.y});
            if (used.bottom() < f.bottom())
                next.push_back(Rect{f.x, used.bottom(), f.width, f.bottom() - used.bottom()});
        }
        // Drop the rectangles another one holds (keeping the first of two equal ones).
        m_free.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool held = false;
            for (size_t j = 0; j < next.size() && !held; ++j) {
                if (i == j || !next[j].contains(next[i]))
                    continue;
                const bool equal = next[i].contains(next[j]);
                held = !equal || j < i;
            }
            if (!held)
                m_free.push_back(next[i]);
        }
    }

private:
    std::vector<Rect> m_free;
};

/// Places the frames, in the given order, each as low (then as far left) as it fits in a strip `width` wide;
/// nothing when they do not fit in its height (a narrow strip for large frames).
std::optional<PackedSheet> packInto(const std::vector<Size>& frames, const std::vector<size_t>& order, int width,
                                    int padding)
{
    PackedSheet sheet;
    sheet.positions.resize(frames.size());
    // Every frame claims its padding on the right and below; the strip is widened by one padding to match.
    FreeSpace space(width + padding);
    int usedWidth = 0, usedHeight = 0;
    for (size_t i : order) {
        const Size& f = frames[i];
        Point at;
        if (!space.lowestPlace(f.width + padding, f.height + padding, at))
            return std::nullopt;
        space.occupy(Rect{at.x, at.y, f.width + padding, f.height + padding});
        sheet.positions[i] = at;
        usedWidth = std::max(usedWidth, at.x + f.width);
        usedHeight = std::max(usedHeight, at.y + f.height);
    }
    sheet.texture = Size{usedWidth, usedHeight};
    // round up to a multiple of 4 so that textures stay aligned for renderers that care
    sheet.texture.width = (sheet.texture.width + 3) / 4 * 4;
    sheet.texture.height = (sheet.texture.height + 3) / 4 * 4;
    return sheet;
}

} // namespace

PackedSheet packFrames(const std::vector<Size>& frames, int maxWidth, int padding)
{
    if (frames.empty())
        return PackedSheet{Size{4, 4}, {}};
    int widest = 0;
    for (const Size& f : frames)
        widest = std::max(widest, f.width);
    if (widest > maxWidth)
        throw std::runtime_error("a frame is wider than its sheet may be");
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return frames[a].height != frames[b].height ? frames[a].height > frames[b].height
                                                    : frames[a].width > frames[b].width;
    });
    // The decoded sheets are most of the game's memory: prefer the smallest area, then the squarer texture, among
    // those within the renderers' size limit.
    PackedSheet best;
    long long bestSide = -1, bestArea = -1;
    for (int width = widest; width <= maxWidth; width += 16) {
        const std::optional<PackedSheet> placed = packInto(frames, order, width, padding);
        if (!placed)
            continue;
        const PackedSheet& candidate = *placed;
        const long long side = std::max(candidate.texture.width, candidate.texture.height);
        const long long area = 1LL * candidate.texture.width * candidate.texture.height;
        if (side > kLongestSide)
            continue;
        if (bestArea < 0 || area < bestArea || (area == bestArea && side < bestSide)) {
            best = candidate;
            bestSide = side;
            bestArea = area;
        }
    }
    if (bestArea < 0)
        throw std::runtime_error("the frames do not fit in the largest sheet");
    return best;
}

} // namespace assetgen
