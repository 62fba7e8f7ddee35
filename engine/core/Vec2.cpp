/*
 * Defines the shared Vec2 constants and the operations that need the maths library. Anchors are
 * fractions of a box, with y growing upwards.
 */
#include "engine/core/Vec2.h"

#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};

float Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

Vec2 Vec2::getNormalized() const
{
    float len = length();
    // Testing the length first avoids 0/0; (3, 4) has length 5 and gives (0.6, 0.8).
    return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
}

bool Vec2::fuzzyEquals(const Vec2& o, float epsilon) const
{
    return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
}

} // namespace engine
