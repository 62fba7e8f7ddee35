#pragma once

#include "DrawCanvas.h"
#include "ScreenFit.h"

#include "engine/core/AffineTransform.h"

namespace engine {
class GLView;
class LabelAtlas;
class LayerColor;
class Node;
class ParticleSystem;
class Sprite;
class Texture2D;
} // namespace engine

namespace platform {

/// Walks the engine's node tree into quads on a drawing canvas (a window, a picture, a WebGL canvas): sprites
/// (pictures and sheet frames, anchor, position, scale, rotation, flips, opacity, colour), colour layers, number
/// labels, particles, and through their child sprites buttons, armatures and frame animations. A node turned by
/// the camera orbit is squeezed horizontally by the cosine of its turn (mirrored past 90 degrees). Siblings are
/// drawn in the tree's order; children of negative z-order before their parent.
class SceneRenderer {
public:
    explicit SceneRenderer(DrawCanvas& canvas);

    /// Clears the output, then draws the tree of `root` (in the view's design points) into the device screen
    /// placed on the output by `fit`. Nothing is drawn outside the screen.
    void Draw(const engine::Node& root, const engine::GLView& view, const ScreenFit& fit);
    /// Quads drawn by the last Draw.
    int LastQuadCount() const { return m_lastQuadCount; }

    /// Design points to output pixels for this view and fit.
    static engine::AffineTransform DesignToOutput(const engine::GLView& view, const ScreenFit& fit);

private:
    void CoverBars(const ScreenFit& fit);
    void Visit(const engine::Node& node, const engine::AffineTransform& parentToOutput);
    void DrawNode(const engine::Node& node, const engine::AffineTransform& toOutput);
    void DrawSprite(const engine::Sprite& sprite, const engine::AffineTransform& toOutput);
    void DrawLayerColor(const engine::LayerColor& layer, const engine::AffineTransform& toOutput);
    void DrawLabel(const engine::LabelAtlas& label, const engine::AffineTransform& toOutput);
    void DrawParticles(const engine::ParticleSystem& particles, const engine::AffineTransform& toOutput);

    /// A picture rectangle (pixels, origin top left) into the box (x0, y0)-(x1, y1) of node space, clipped to
    /// the picture.
    void AddPictureQuad(engine::Texture2D* picture, float x0, float y0, float x1, float y1, float rectX, float rectY,
                        float rectWidth, float rectHeight, const engine::AffineTransform& toOutput, DrawColour colour);
    void Add(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4], DrawColour colour);

    DrawCanvas& m_canvas;
    int m_quadCount = 0;
    int m_lastQuadCount = 0;
};

} // namespace platform
