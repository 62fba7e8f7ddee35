/*
 * Builds, combines, applies and inverts 2D transforms that map (x, y) to (a*x + c*y + tx, b*x +
 * d*y + ty). The factories start from the default values, the same as IDENTITY, and set only what
 * differs.
 */
#include "engine/core/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

AffineTransform AffineTransform::translation(float x, float y)
{
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy)
{
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// A positive angle turns the x axis towards the y axis: a quarter turn sends (1, 0) to (0, 1).
AffineTransform AffineTransform::rotation(float radians)
{
    AffineTransform t;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    t.a = cs;
    t.b = sn;
    t.c = -sn;
    t.d = cs;
    return t;
}

Vec2 AffineTransform::apply(const Vec2& p) const
{
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect AffineTransform::apply(const Rect& r) const
{
    // After a rotation any corner may be the outermost, so all four are mapped; a 2 by 2 square
    // turned by 45 degrees gets a box about 2.83 wide.
    Vec2 corners[4] = {apply(Vec2{r.getMinX(), r.getMinY()}), apply(Vec2{r.getMaxX(), r.getMinY()}),
                       apply(Vec2{r.getMinX(), r.getMaxY()}), apply(Vec2{r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The right-hand transform is applied first: translation(10, 0) * scaling(2, 2) sends (1, 0) to
// (12, 0), the other order to (22, 0).
AffineTransform AffineTransform::operator*(const AffineTransform& o) const
{
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const
{
    float det = a * d - b * c;
    // A scale of 0 on an axis flattens the plane and cannot be undone; returning here avoids
    // dividing by zero.
    if (det == 0.0f)
        return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The inverse offset is (-tx, -ty) put through the inverted a, b, c and d.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

} // namespace engine
