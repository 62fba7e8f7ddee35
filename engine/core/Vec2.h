/*
 * Small value type for positions and directions, passed around by copy and combined with
 * componentwise operators. The binary operators return new values and work in constant
 * expressions, while the compound ones change the object and return it for chaining. The measuring
 * methods build on each other: distance is the length of a difference.
 */
#pragma once

namespace engine {

/// A 2D point or vector in points (origin bottom-left unless said otherwise).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison; use fuzzyEquals for computed values, where rounding may leave tiny
    // differences.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    // Skips the square root, which is enough for comparing lengths: (3, 4) gives 25.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    /// Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const;
    // The tolerance applies to each axis separately and includes the limit, so the accepted area
    // is a square, not a circle.
    bool fuzzyEquals(const Vec2& o, float epsilon) const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
};

// Lets the scalar stand on the left as well.
inline constexpr Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

using Point = Vec2;

} // namespace engine
