/*
 * Reduces plain shapes to one alpha-blended AddQuad each, with no picture and unused texture
 * coordinates.
 */
#include "DrawCanvas.h"

#include <cmath>

namespace platform {

void DrawCanvas::FillRect(float x, float y, float width, float height, DrawColour colour)
{
    // Y grows downwards, so the bottom corners are the ones at y + height.
    const DrawCorner corners[4] = {
        {x, y + height, 0, 0}, {x + width, y + height, 0, 0}, {x + width, y, 0, 0}, {x, y, 0, 0}};
    AddQuad(nullptr, DrawBlend::Alpha, corners, colour);
}

void DrawCanvas::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, DrawColour colour)
{
    // A quad whose last two corners meet.
    const DrawCorner corners[4] = {{x0, y0, 0, 0}, {x1, y1, 0, 0}, {x2, y2, 0, 0}, {x2, y2, 0, 0}};
    AddQuad(nullptr, DrawBlend::Alpha, corners, colour);
}

void DrawCanvas::FillLine(float x0, float y0, float x1, float y1, float thickness, DrawColour colour)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Equal end points give no direction, and the division below would be by zero.
    if (length <= 0.0f)
        return;
    // Half the thickness, at right angles to the line: (0, 0) to (10, 0) with thickness 4 gives
    // (0, 2), a band from y -2 to 2.
    const float nx = -dy / length * thickness * 0.5f, ny = dx / length * thickness * 0.5f;
    const DrawCorner corners[4] = {
        {x0 - nx, y0 - ny, 0, 0}, {x1 - nx, y1 - ny, 0, 0}, {x1 + nx, y1 + ny, 0, 0}, {x0 + nx, y0 + ny, 0, 0}};
    AddQuad(nullptr, DrawBlend::Alpha, corners, colour);
}

} // namespace platform
