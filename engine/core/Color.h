/*
 * Three small value types hold a colour as opaque bytes, as bytes with alpha, or as floats with
 * alpha. Constructors that take a single colour of another type are explicit, so no colour
 * silently loses its alpha or changes range.
 */
#pragma once

#include <cstdint>

namespace engine {

using GLubyte = std::uint8_t;

struct Color4B;
struct Color4F;

/// An opaque colour, 0..255 per channel.
struct Color3B {
    // A default Color3B is white, while a default Color4B or Color4F is transparent black.
    GLubyte r = 255;
    GLubyte g = 255;
    GLubyte b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(GLubyte r_, GLubyte g_, GLubyte b_) : r(r_), g(g_), b(b_) {}
    explicit Color3B(const Color4B& c);
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, as the type is incomplete inside its own body. The constexpr constructor
    // lets the definitions be constant-initialised, so other static objects can read them during
    // start-up.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

/// A colour with alpha, 0..255 per channel.
struct Color4B {
    GLubyte r = 0;
    GLubyte g = 0;
    GLubyte b = 0;
    GLubyte a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(GLubyte r_, GLubyte g_, GLubyte b_, GLubyte a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, GLubyte a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE;
};

/// A colour with alpha, 0..1 per channel.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4F(const Color4B& c);
    explicit Color4F(const Color3B& c, float a_ = 1.0f);
    // Exact float comparison: channels that went through arithmetic may differ in the last bit and
    // compare unequal.
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE, BLACK;
};

} // namespace engine
