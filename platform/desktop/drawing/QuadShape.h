#pragma once

// The shapes of quads the batch can draw as rectangles.

#include "drawing/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

/// A quad's two edges from its bottom-left corner.
struct QuadEdges {
    float ex, ey; ///< the box's bottom edge, left to right, in output pixels
    float fx, fy; ///< the box's left edge, bottom to top
    float width, height;
};

/// The box's edges when it is a rectangle (perpendicular edges, not squashed to a line).
inline bool RectangleFrame(const QuadBatch::Corner (&c)[4], QuadEdges& frame)
{
    frame.ex = c[1].x - c[0].x;
    frame.ey = c[1].y - c[0].y;
    frame.fx = c[3].x - c[0].x;
    frame.fy = c[3].y - c[0].y;
    frame.width = std::sqrt(frame.ex * frame.ex + frame.ey * frame.ey);
    frame.height = std::sqrt(frame.fx * frame.fx + frame.fy * frame.fy);
    if (frame.width < 1e-3f || frame.height < 1e-3f)
        return false;
    const float dot = frame.ex * frame.fx + frame.ey * frame.fy;
    return std::fabs(dot) <= 1e-3f * frame.width * frame.height;
}

/// A rectangle with its edges along the output's axes: filled as one, pixel by pixel.
inline bool AlongTheAxes(const QuadBatch::Corner (&c)[4])
{
    QuadEdges frame;
    return RectangleFrame(c, frame) && (std::fabs(frame.ey) <= 1e-3f || std::fabs(frame.ex) <= 1e-3f);
}

/// The smallest upright box holding the corners, in output pixels.
struct CornerBounds {
    float left, top, right, bottom;
};

inline CornerBounds BoundsOf(const QuadBatch::Corner (&c)[4])
{
    return CornerBounds{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                        std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
}

} // namespace platform::desktop
