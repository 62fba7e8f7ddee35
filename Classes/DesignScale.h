#pragma once

#include "engine/core/Size.h"

namespace Bramblewick {

/// The screen the layouts were drawn for, in points: a phone held upright.
inline constexpr engine::Size kDesignScreen{720.0f, 1280.0f};

/// Pixels a point on a screen of `frame` pixels: the one scale at which the whole design screen fits,
/// min(width / 720, height / 1280). The design resolution is the frame divided by it, so the visible area is
/// about 720 points wide on every phone (wider on a tablet) and a throw falls the same distance everywhere.
inline float DesignScaleFor(const engine::Size& frame)
{
    const float byWidth = frame.width / kDesignScreen.width;
    const float byHeight = frame.height / kDesignScreen.height;
    const float scale = byWidth < byHeight ? byWidth : byHeight;
    return scale > 0.0f ? scale : 1.0f; // no screen yet: nothing to scale
}

} // namespace Bramblewick
