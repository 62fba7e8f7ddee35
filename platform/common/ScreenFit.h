#pragma once

#include "engine/core/Vec2.h"

namespace platform {

/// Where the device screen (in pixels) lies on an output (a window or a picture), scaled uniformly to fit
/// and centred, with bars where the aspects differ. Both sides use pixels with the origin at the top left.
struct ScreenFit {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int screenWidth = 0;
    int screenHeight = 0;

    static ScreenFit Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight);

    /// Output pixel to device screen pixel.
    engine::Vec2 ToScreen(float outputX, float outputY) const;
    /// Output pixel to the nearest place on the device screen: a place on a bar counts at the screen's edge
    /// beside it (a finger on the left bar is on the left half, one above the screen on its top row).
    engine::Vec2 ToNearestOnScreen(float outputX, float outputY) const;
    /// Device screen pixel to output pixel.
    engine::Vec2 ToOutput(float screenX, float screenY) const;
    bool IsOnScreen(const engine::Vec2& screenPoint) const;
};

} // namespace platform
