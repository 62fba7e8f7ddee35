/*
 * Edge arithmetic behind Rect's hit test, overlap test and union, with the borders counted as part
 * of the rectangle.
 */
#include "engine/core/Rect.h"

#include <algorithm>

namespace engine {

const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

bool Rect::containsPoint(const Vec2& p) const
{
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const
{
    // Negates the four ways to lie apart; since the comparisons are strict, x spans 0..10 and
    // 10..20 still intersect.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& r) const
{
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
