/*
 * Plain value type for extents, with componentwise arithmetic usable in constant expressions.
 * Nothing is clamped, so a subtraction can leave a negative width or height.
 */
#pragma once

#include "engine/core/Vec2.h"

namespace engine {

/// A width and a height in points.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Explicit both here and in the conversion back, so a point never silently turns into an
    // extent.
    explicit constexpr Size(const Vec2& v) : width(v.x), height(v.y) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    // Exact float comparison, without tolerance.
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    explicit constexpr operator Vec2() const { return {width, height}; }

    // Only declared here, because Size is still incomplete inside its own body.
    static const Size ZERO;
};

} // namespace engine
