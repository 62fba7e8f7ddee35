/*
 * Tests one sheet frame against its texture and size limits, returning at the first broken rule.
 * The text is a phrase that the sheet loader puts after the frame's name in its log line, and an
 * empty string lets the frame through.
 */
#include "engine/nodes/SpriteFrameCheck.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Packers round to whole pixels; a rounding's worth is no fault.
constexpr float kSlack = 0.5f;

std::string Pair(float a, float b)
{
    char text[64];
    std::snprintf(text, sizeof text, "%gx%g", static_cast<double>(a), static_cast<double>(b));
    return text;
}

} // namespace

std::string CheckSheetFrame(const Rect& rect, bool rotated, const Vec2& offset, const Size& sourceSize,
                            int textureWidth, int textureHeight)
{
    for (const float number : {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, offset.x, offset.y,
                               sourceSize.width, sourceSize.height}) {
        // This must come first: comparisons with NaN are false, so a NaN would slip past each
        // later test.
        if (!std::isfinite(number))
            return "has a number that is not finite";
    }
    // A 40x60 frame at x 80 in a 128 pixel wide texture fits unrotated (80 + 40 = 120), but
    // rotated it covers 60 across and ends at 140, beyond 128.5.
    const float onTextureWidth = rotated ? rect.size.height : rect.size.width;
    const float onTextureHeight = rotated ? rect.size.width : rect.size.height;
    if (rect.origin.x < 0.0f || rect.origin.y < 0.0f || rect.size.width < 0.0f || rect.size.height < 0.0f)
        return "has a rectangle at " + Pair(rect.origin.x, rect.origin.y) + " of " +
               Pair(rect.size.width, rect.size.height) + ", not one on the texture";
    if (textureWidth > 0 && textureHeight > 0 &&
        (rect.origin.x + onTextureWidth > static_cast<float>(textureWidth) + kSlack ||
         rect.origin.y + onTextureHeight > static_cast<float>(textureHeight) + kSlack))
        return "has a rectangle at " + Pair(rect.origin.x, rect.origin.y) + " of " +
               Pair(onTextureWidth, onTextureHeight) + " that leaves its " +
               Pair(static_cast<float>(textureWidth), static_cast<float>(textureHeight)) + " texture";
    // The rectangle is compared unturned, since source sizes are unturned too. For a width of 50,
    // a source width of 49.5 passes and 49 does not.
    if (sourceSize.width + kSlack < rect.size.width || sourceSize.height + kSlack < rect.size.height ||
        sourceSize.width > kLargestFrameSide || sourceSize.height > kLargestFrameSide)
        return "has a source size of " + Pair(sourceSize.width, sourceSize.height) + ", not one from its " +
               Pair(rect.size.width, rect.size.height) + " rectangle up to " +
               Pair(kLargestFrameSide, kLargestFrameSide);
    // The limit is the full source size in either direction, without slack; an offset exactly that
    // large passes.
    if (std::fabs(offset.x) > sourceSize.width || std::fabs(offset.y) > sourceSize.height)
        return "has an offset of " + Pair(offset.x, offset.y) + " outside its source size";
    return {};
}

} // namespace engine
