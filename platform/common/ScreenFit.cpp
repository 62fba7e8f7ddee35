/*
 * Maps between output pixels and device screen pixels. Fit sets one scale and two offsets, and the
 * conversions apply them or undo them.
 */
#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenFit ScreenFit::Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight)
{
    ScreenFit fit;
    fit.screenWidth = screenWidth;
    fit.screenHeight = screenHeight;
    // Empty sizes keep scale 1 and zero offsets, so ToScreen has no zero scale to divide by.
    if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0)
        return fit;
    // The smaller ratio lets both sides fit. For 720x1280 on 1440x1920 the ratios are 2 and 1.5;
    // at 1.5 the screen is 1080 wide, leaving 180 pixels on either side.
    fit.scale = std::min(static_cast<float>(outputWidth) / static_cast<float>(screenWidth),
                         static_cast<float>(outputHeight) / static_cast<float>(screenHeight));
    fit.offsetX = (static_cast<float>(outputWidth) - static_cast<float>(screenWidth) * fit.scale) * 0.5f;
    fit.offsetY = (static_cast<float>(outputHeight) - static_cast<float>(screenHeight) * fit.scale) * 0.5f;
    return fit;
}

engine::Vec2 ScreenFit::ToScreen(float outputX, float outputY) const
{
    return {(outputX - offsetX) / scale, (outputY - offsetY) / scale};
}

engine::Vec2 ScreenFit::ToNearestOnScreen(float outputX, float outputY) const
{
    // The screen spans [0, width) x [0, height): its far edges are the last places below width and height.
    const engine::Vec2 place = ToScreen(outputX, outputY);
    // Clamping to the width itself would give a point that IsOnScreen rejects. The minimum of 1
    // keeps the upper bound from falling below 0, which std::clamp requires.
    const float right = std::nextafter(static_cast<float>(std::max(screenWidth, 1)), 0.0f);
    const float bottom = std::nextafter(static_cast<float>(std::max(screenHeight, 1)), 0.0f);
    return {std::clamp(place.x, 0.0f, right), std::clamp(place.y, 0.0f, bottom)};
}

engine::Vec2 ScreenFit::ToOutput(float screenX, float screenY) const
{
    return {offsetX + screenX * scale, offsetY + screenY * scale};
}

bool ScreenFit::IsOnScreen(const engine::Vec2& screenPoint) const
{
    return screenPoint.x >= 0.0f && screenPoint.y >= 0.0f && screenPoint.x < static_cast<float>(screenWidth) &&
           screenPoint.y < static_cast<float>(screenHeight);
}

} // namespace platform
