#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

/// An axis-aligned rectangle: origin (bottom-left corner) and size, in points.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    /// True when the point lies inside or on the border.
    bool containsPoint(const Vec2& p) const;
    /// True when the two rectangles overlap or touch.
    bool intersectsRect(const Rect& r) const;
    bool intersects(const Rect& r) const { return intersectsRect(r); }
    /// Smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }

    static const Rect ZERO;
};

} // namespace engine
