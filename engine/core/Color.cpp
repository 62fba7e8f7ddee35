/*
 * Converts colours between bytes and floats and defines the named constants; a byte colour turned
 * into floats and back through toByte comes out unchanged.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
GLubyte toByte(float v)
{
    // Clamped first, because a number outside 0..255 would wrap around in the cast. Rounding to
    // nearest makes 0.5 give 128 (127.5 rounds away from zero), where plain truncation would give
    // 127.
    return static_cast<GLubyte>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::BLUE{0, 0, 255, 255};

const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};

// Alpha is dropped, not blended in: {255, 0, 0, 0} still becomes full red.
Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b)
{}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a))
{}

Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f)
{}

Color4F::Color4F(const Color3B& c, float a_) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_)
{}

} // namespace engine
