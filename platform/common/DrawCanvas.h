#pragma once

#include <cstdint>

namespace engine {
class Texture2D;
}

namespace platform {

struct DrawColour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

enum class DrawBlend {
    Alpha,    ///< source over
    Additive, ///< light adds up (glowing particles)
};

/// A quad corner: output pixels (origin top left) and texture coordinates (0..1, v down).
struct DrawCorner {
    float x, y;
    float u, v;
};

/// What the drawing walk draws into: quads showing part of an engine picture, or of plain colour. A window, a
/// picture in memory and a WebGL canvas implement it; each keeps its own copies of the engine's pictures and
/// batches consecutive quads of one picture and blending into one draw.
class DrawCanvas {
public:
    virtual ~DrawCanvas() = default;

    /// The output's size in pixels.
    virtual void OutputSize(int& width, int& height) const = 0;
    /// Fills the whole output.
    virtual void Clear(DrawColour colour) = 0;
    /// Corners in the order bottom-left, bottom-right, top-right, top-left (any winding draws); `picture` null
    /// is plain colour. False when the picture cannot be shown (no pixels, refused by the graphics): nothing drawn.
    virtual bool AddQuad(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4],
                         DrawColour colour) = 0;
    /// Draws what was collected; called at the end of each frame.
    virtual void Flush() = 0;

    /// An upright rectangle of plain colour, blended.
    void FillRect(float x, float y, float width, float height, DrawColour colour);
    /// A triangle of plain colour, blended.
    void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, DrawColour colour);
    /// A straight band of plain colour `thickness` pixels wide from (x0, y0) to (x1, y1).
    void FillLine(float x0, float y0, float x1, float y1, float thickness, DrawColour colour);
};

} // namespace platform
