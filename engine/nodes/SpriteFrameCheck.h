#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

/// The largest untrimmed frame a sheet may describe, a side; far beyond any real picture.
inline constexpr float kLargestFrameSide = 16384.0f;

/// Why a sheet's frame cannot be drawn, or "" when it can: every number finite; the rectangle (turned when
/// `rotated`) inside the texture of `textureWidth` x `textureHeight` pixels (not checked when those are 0, not
/// known yet); the untrimmed size from the rectangle's size up to kLargestFrameSide; the offset inside it.
std::string CheckSheetFrame(const Rect& rect, bool rotated, const Vec2& offset, const Size& sourceSize,
                            int textureWidth, int textureHeight);

} // namespace engine
