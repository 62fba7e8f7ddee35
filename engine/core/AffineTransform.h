#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    /// Rotation by an angle in radians, counter-clockwise.
    static AffineTransform rotation(float radians);

    Vec2 apply(const Vec2& p) const;
    /// Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    /// this after other: (this * other).apply(p) == this->apply(other.apply(p)).
    AffineTransform operator*(const AffineTransform& other) const;
    AffineTransform inverse() const;

    static const AffineTransform IDENTITY;
};

} // namespace engine
