/*
 * Draws a node tree as textured or plain quads on a canvas. Draw builds the transform from design
 * points to output pixels, and Visit carries it down the tree, multiplying in each node's own
 * transform. DrawNode picks the drawing method by the node's type, and those methods compute four
 * corners that go to the canvas through Add. Corners run bottom left, bottom right, top right, top
 * left in node space, where y points up, while texture rows run down, so v is usually larger at
 * the bottom. Black bars are painted last, over whatever reached past the screen.
 */
#include "SceneRenderer.h"

#include "engine/device/GLView.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

using engine::AffineTransform;
using engine::Vec2;

DrawColour NodeColour(const engine::Node& node)
{
    const engine::Color3B colour = node.getDisplayedColor();
    return DrawColour{colour.r, colour.g, colour.b, node.getDisplayedOpacity()};
}

/// The node's own space to its parent's, with the camera orbit's turn shown as a squeeze of its width.
AffineTransform LocalTransform(const engine::Node& node)
{
    AffineTransform local = node.getNodeToParentTransform();
    const float turn = node.getOrbitAngle();
    if (turn != 0.0f) {
        const Vec2 anchor = node.getAnchorPointInPoints();
        const float squeeze = std::cos(turn * std::numbers::pi_v<float> / 180.0f);
        // The rightmost factor acts first: the anchor moves to the origin, the width is squeezed,
        // and the anchor moves back, so the anchor point stays in place. A turn of 60 degrees
        // gives a factor of 0.5, half the width; 180 degrees gives -1, a full mirror image.
        local = local * AffineTransform::translation(anchor.x, anchor.y) * AffineTransform::scaling(squeeze, 1.0f) *
                AffineTransform::translation(-anchor.x, -anchor.y);
    }
    return local;
}

DrawCorner MakeCorner(const AffineTransform& toOutput, float x, float y, float u, float v)
{
    const Vec2 p = toOutput.apply(Vec2{x, y});
    return DrawCorner{p.x, p.y, u, v};
}

std::uint8_t Channel(float value)
{
    // Clamping first keeps values outside 0 to 1 from wrapping in the byte. An input of 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Guards the divisions by picture width and height that turn pixels into texture coordinates.
bool HasPixels(const engine::Texture2D* picture)
{
    return picture && picture->getPixelsWide() > 0 && picture->getPixelsHigh() > 0;
}

} // namespace

// The canvas is kept by reference and must outlive the renderer.
SceneRenderer::SceneRenderer(DrawCanvas& canvas) : m_canvas(canvas)
{}

void SceneRenderer::Add(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4], DrawColour colour)
{
    // Only quads the canvas reports as taken are counted.
    if (m_canvas.AddQuad(picture, blend, corners, colour))
        ++m_quadCount;
}

AffineTransform SceneRenderer::DesignToOutput(const engine::GLView& view, const ScreenFit& fit)
{
    // Design points -> frame pixels (origin bottom left) -> screen pixels (origin top left) -> output.
    const engine::Rect viewPort = view.getViewPortRect();
    const float frameHeight = view.getFrameSize().height;
    AffineTransform t;
    t.a = fit.scale * view.getScaleX();
    t.b = 0.0f;
    t.c = 0.0f;
    // The minus sign turns y from up to down, and ty places design y 0 at the bottom of the view
    // port. With a fit scale of 0.5, a view scale of 2, a frame height of 1280 and no offsets, y 0
    // lands at 640 and y 100 at 540.
    t.d = -fit.scale * view.getScaleY();
    t.tx = fit.offsetX + fit.scale * viewPort.origin.x;
    t.ty = fit.offsetY + fit.scale * (frameHeight - viewPort.origin.y);
    return t;
}

void SceneRenderer::Draw(const engine::Node& root, const engine::GLView& view, const ScreenFit& fit)
{
    m_canvas.Clear(DrawColour{0, 0, 0, 255});
    m_quadCount = 0;
    Visit(root, DesignToOutput(view, fit));
    // The total is published only when the walk is complete. The bars below bypass Add and are not
    // part of it.
    m_lastQuadCount = m_quadCount;
    // The bars must follow the tree, because they hide the parts of nodes that hang over the
    // screen's edge. Flush comes last so that it covers them too.
    CoverBars(fit);
    m_canvas.Flush();
}

void SceneRenderer::CoverBars(const ScreenFit& fit)
{
    // Bars instead of a clip rectangle: the software renderer loses triangles under a clip rectangle.
    int width = 0, height = 0;
    m_canvas.OutputSize(width, height);
    const float left = fit.offsetX, top = fit.offsetY;
    const float right = fit.offsetX + fit.screenWidth * fit.scale;
    const float bottom = fit.offsetY + fit.screenHeight * fit.scale;
    struct Bar {
        float x, y, w, h;
    };
    // Top, bottom, left and right. A 720x1280 screen on a 1000x1280 output has scale 1 and offsetX
    // 140, so the left bar covers x 0 to 140 and the right one 860 to 1000, while the top and
    // bottom bars have no height.
    const Bar bars[4] = {{0, 0, static_cast<float>(width), top},
                         {0, bottom, static_cast<float>(width), static_cast<float>(height) - bottom},
                         {0, 0, left, static_cast<float>(height)},
                         {right, 0, static_cast<float>(width) - right, static_cast<float>(height)}};
    for (const Bar& bar : bars)
        if (bar.w >= 0.5f && bar.h >= 0.5f)
            m_canvas.FillRect(bar.x, bar.y, bar.w, bar.h, DrawColour{0, 0, 0, 255});
}

void SceneRenderer::Visit(const engine::Node& node, const AffineTransform& parentToOutput)
{
    // An invisible node hides its whole subtree, since its children are not visited either.
    if (!node.isVisible())
        return;
    const AffineTransform toOutput = parentToOutput * LocalTransform(node);
    const auto& children = node.getChildren();
    std::size_t next = 0;
    // Stops at the first child whose z-order is not negative, so the children must already be
    // sorted by z-order. The index carries over to the second loop, which draws the rest above the
    // parent.
    for (; next < children.size() && children.at(next)->getLocalZOrder() < 0; ++next)
        Visit(*children.at(next), toOutput);
    DrawNode(node, toOutput);
    for (; next < children.size(); ++next)
        Visit(*children.at(next), toOutput);
}

void SceneRenderer::DrawNode(const engine::Node& node, const AffineTransform& toOutput)
{
    // The first matching type wins, so a class derived from Sprite is drawn as a sprite. A node of
    // none of these types draws nothing itself, but Visit still goes through its children.
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        DrawSprite(*sprite, toOutput);
    else if (auto* layer = dynamic_cast<const engine::LayerColor*>(&node))
        DrawLayerColor(*layer, toOutput);
    else if (auto* label = dynamic_cast<const engine::LabelAtlas*>(&node))
        DrawLabel(*label, toOutput);
    else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node))
        DrawParticles(*particles, toOutput);
}

void SceneRenderer::DrawSprite(const engine::Sprite& sprite, const AffineTransform& toOutput)
{
    if (!sprite.hasPicture() || sprite.getDisplayedOpacity() == 0)
        return;
    engine::Texture2D* picture = sprite.getTexture();
    const engine::Rect& rect = sprite.getTextureRect();
    const engine::Size content = sprite.getContentSize();
    const Vec2 offset = sprite.getOffsetPosition();
    // The box is centred on the content's centre moved by the offset, so a frame smaller than the
    // content sits in its proper place within it.
    const float cx = content.width * 0.5f + offset.x;
    const float cy = content.height * 0.5f + offset.y;
    // The box is in points, the rectangle in the picture's pixels.
    const float scale = sprite.getContentScale();
    // A region 200 pixels wide at content scale 2 gives a box 100 points wide.
    const float w = rect.size.width / scale;
    const float h = rect.size.height / scale;

    // Flips mirror the box (and the picture in it) about the content centre.
    const float mirrorX = sprite.isFlippedX() ? -1.0f : 1.0f;
    const float mirrorY = sprite.isFlippedY() ? -1.0f : 1.0f;
    // Mirroring about the content centre, not the box centre, also moves an offset frame to the
    // other side. With content 100 wide and an offset of 10, the box centre goes from 60 to 40.
    const AffineTransform flipped = toOutput *
                                    AffineTransform::translation(content.width * 0.5f, content.height * 0.5f) *
                                    AffineTransform::scaling(mirrorX, mirrorY) *
                                    AffineTransform::translation(-content.width * 0.5f, -content.height * 0.5f);

    if (!sprite.isTextureRectRotated()) {
        AddPictureQuad(picture, cx - w * 0.5f, cy - h * 0.5f, cx + w * 0.5f, cy + h * 0.5f, rect.origin.x,
                       rect.origin.y, rect.size.width, rect.size.height, flipped, NodeColour(sprite));
        return;
    }
    // A rotated sheet frame covers h x w pixels of the picture, turned a quarter: the box's bottom-left corner
    // shows the region's top-left pixel, its top-right corner the region's bottom-right.
    if (!HasPixels(picture))
        return;
    const float tw = static_cast<float>(picture->getPixelsWide());
    const float th = static_cast<float>(picture->getPixelsHigh());
    // Width and height change places here: a frame of 30 x 50 occupies 50 pixels across and 30
    // down in the picture.
    const float left = rect.origin.x / tw, right = (rect.origin.x + rect.size.height) / tw;
    const float top = rect.origin.y / th, bottom = (rect.origin.y + rect.size.width) / th;
    const float x0 = cx - w * 0.5f, x1 = cx + w * 0.5f, y0 = cy - h * 0.5f, y1 = cy + h * 0.5f;
    const DrawCorner corners[4] = {MakeCorner(flipped, x0, y0, left, top), MakeCorner(flipped, x1, y0, left, bottom),
                                   MakeCorner(flipped, x1, y1, right, bottom), MakeCorner(flipped, x0, y1, right, top)};
    Add(picture, DrawBlend::Alpha, corners, NodeColour(sprite));
}

void SceneRenderer::AddPictureQuad(engine::Texture2D* picture, float x0, float y0, float x1, float y1, float rectX,
                                   float rectY, float rectWidth, float rectHeight, const AffineTransform& toOutput,
                                   DrawColour colour)
{
    if (!HasPixels(picture) || rectWidth <= 0.0f || rectHeight <= 0.0f)
        return;
    const float tw = static_cast<float>(picture->getPixelsWide());
    const float th = static_cast<float>(picture->getPixelsHigh());
    // Clip the rectangle to the picture; the box shrinks with it (box units per pixel stay the same).
    const float unitX = (x1 - x0) / rectWidth;
    const float unitY = (y1 - y0) / rectHeight;
    float u0 = rectX, u1 = rectX + rectWidth, v0 = rectY, v1 = rectY + rectHeight;
    // For a rectangle starting at -10, 100 pixels wide, in a box from 0 to 50, one pixel is 0.5
    // units. The left edge is clipped to 0 and x0 moves in by 10 * 0.5 = 5, so the visible part is
    // not stretched.
    const float cu0 = std::max(u0, 0.0f), cu1 = std::min(u1, tw);
    const float cv0 = std::max(v0, 0.0f), cv1 = std::min(v1, th);
    // The rectangle lies wholly outside the picture, so nothing is left to draw.
    if (cu0 >= cu1 || cv0 >= cv1)
        return;
    x0 += (cu0 - u0) * unitX;
    x1 -= (u1 - cu1) * unitX;
    y1 -= (cv0 - v0) * unitY; // pixel rows run down, the box's y runs up
    y0 += (v1 - cv1) * unitY;
    u0 = cu0 / tw;
    u1 = cu1 / tw;
    v0 = cv0 / th;
    v1 = cv1 / th;
    // The bottom corners take v1, the lower picture row, which keeps the picture upright.
    const DrawCorner corners[4] = {MakeCorner(toOutput, x0, y0, u0, v1), MakeCorner(toOutput, x1, y0, u1, v1),
                                   MakeCorner(toOutput, x1, y1, u1, v0), MakeCorner(toOutput, x0, y1, u0, v0)};
    Add(picture, DrawBlend::Alpha, corners, colour);
}

void SceneRenderer::DrawLayerColor(const engine::LayerColor& layer, const AffineTransform& toOutput)
{
    const DrawColour colour = NodeColour(layer);
    if (colour.a == 0)
        return;
    const engine::Size size = layer.getContentSize();
    const DrawCorner corners[4] = {MakeCorner(toOutput, 0, 0, 0, 0), MakeCorner(toOutput, size.width, 0, 0, 0),
                                   MakeCorner(toOutput, size.width, size.height, 0, 0),
                                   MakeCorner(toOutput, 0, size.height, 0, 0)};
    // A null picture makes this a plain coloured quad, so the texture coordinates above are all
    // zero.
    Add(nullptr, DrawBlend::Alpha, corners, colour);
}

void SceneRenderer::DrawLabel(const engine::LabelAtlas& label, const AffineTransform& toOutput)
{
    if (!label.getTexture() || label.getDisplayedOpacity() == 0)
        return;
    const DrawColour colour = NodeColour(label);
    const float itemWidth = static_cast<float>(label.getItemWidth());
    const float itemHeight = static_cast<float>(label.getItemHeight());
    for (std::size_t i = 0; i < label.getGlyphCount(); ++i) {
        // Positions without a glyph draw nothing, and the others keep their own places.
        if (!label.hasGlyph(i))
            continue;
        const engine::Rect cell = label.getGlyphRect(i);
        const Vec2 at = label.getGlyphPosition(i);
        // Each glyph is its own quad: the box is one item in size at the glyph's position, and the
        // cell is the picture region that fills it.
        AddPictureQuad(label.getTexture(), at.x, at.y, at.x + itemWidth, at.y + itemHeight, cell.origin.x,
                       cell.origin.y, cell.size.width, cell.size.height, toOutput, colour);
    }
}

void SceneRenderer::DrawParticles(const engine::ParticleSystem& particles, const AffineTransform& toOutput)
{
    engine::Texture2D* picture = particles.getTexture();
    if (!HasPixels(picture) || particles.getParticleCount() == 0)
        return;
    const engine::Color3B tint = particles.getDisplayedColor();
    const float opacity = particles.getDisplayedOpacity() / 255.0f;
    const DrawBlend blend = particles.isBlendAdditive() ? DrawBlend::Additive : DrawBlend::Alpha;
    const Vec2 origin = particles.getEmitterOrigin();
    for (int i = 0; i < particles.getParticleCount(); ++i) {
        const engine::ParticleSystem::Particle& particle = particles.getParticle(i);
        if (particle.size <= 0.0f)
            continue;
        const Vec2 centre = particles.getParticleLocalPosition(particle, origin);
        const float half = particle.size * 0.5f;
        const float radians = -particle.rotation * std::numbers::pi_v<float> / 180.0f; // clockwise
        // Half the size is folded into the sine and cosine, so the corner helper can take plain -1
        // and 1. For size 10 turned by 90 degrees, cosA is 0 and sinA is -5, and corner (1, 1)
        // lands at (+5, -5) from the centre, a clockwise turn.
        const float cosA = std::cos(radians) * half, sinA = std::sin(radians) * half;
        // Corners (-1,-1), (1,-1), (1,1), (-1,1) of the square, turned.
        auto corner = [&](float sx, float sy, float u, float v) {
            return MakeCorner(toOutput, centre.x + sx * cosA - sy * sinA, centre.y + sx * sinA + sy * cosA, u, v);
        };
        const DrawCorner corners[4] = {corner(-1, -1, 0, 1), corner(1, -1, 1, 1), corner(1, 1, 1, 0),
                                       corner(-1, 1, 0, 0)};
        // Particle colours are fractions and the node's tint is in bytes, hence the division: 0.5
        // with a tint of 128 gives about 0.251, stored as 64. Opacity was already divided above.
        const DrawColour colour{Channel(particle.colour.r * tint.r / 255.0f),
                                Channel(particle.colour.g * tint.g / 255.0f),
                                Channel(particle.colour.b * tint.b / 255.0f), Channel(particle.colour.a * opacity)};
        Add(picture, blend, corners, colour);
    }
}

} // namespace platform
