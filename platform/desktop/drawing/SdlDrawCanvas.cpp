/*
 * Turns drawing calls into quads for a QuadBatch, fetching each picture's texture from the
 * TextureStore and telling the batch where the picture is opaque. Quads collect in the batch until
 * Flush hands them on, and m_pending tells a flush with quads from an empty one. The mask passed
 * with a quad points into the store's entry, so the picture must not be uploaded again or pruned
 * before that Flush.
 */
#include "drawing/SdlDrawCanvas.h"

#include "drawing/TextureStore.h"

#include "engine/nodes/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

namespace {

bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SdlDrawCanvas::SdlDrawCanvas(SDL_Renderer* renderer, TextureStore& textures, const Canvas* output)
    : m_renderer(renderer), m_textures(textures), m_batch(renderer, IsSoftware(renderer), output)
{}

void SdlDrawCanvas::OutputSize(int& width, int& height) const
{
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0)
        width = height = 0;
}

// Quads added earlier go out first, since they belong to the frame before the clear.
void SdlDrawCanvas::Clear(DrawColour colour)
{
    Flush();
    m_batch.Clear(SDL_Color{colour.r, colour.g, colour.b, colour.a});
}

bool SdlDrawCanvas::AddQuad(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4],
                            DrawColour colour)
{
    SDL_Texture* texture = nullptr;
    if (picture) {
        // This must come before IsOpaque and Mask, which only look at entries that Get has made.
        texture = m_textures.Get(picture);
        if (!texture)
            return false;
    }
    QuadBatch::Corner quad[4];
    // The bounds start inside out, so that any corner within 0..1 replaces them; mirrored quads
    // still give left <= right.
    float left = 1.0f, right = 0.0f, top = 1.0f, bottom = 0.0f;
    for (int i = 0; i < 4; ++i) {
        quad[i] = QuadBatch::Corner{corners[i].x, corners[i].y, corners[i].u, corners[i].v};
        left = std::min(left, corners[i].u);
        right = std::max(right, corners[i].u);
        top = std::min(top, corners[i].v);
        bottom = std::max(bottom, corners[i].v);
    }
    bool opaque = false;
    SeeThroughMask mask;
    if (picture && blend == DrawBlend::Alpha) {
        // The rectangle of the picture the quad shows, in whole pixels.
        const float width = static_cast<float>(picture->getPixelsWide());
        const float height = static_cast<float>(picture->getPixelsHigh());
        // The 1e-3 absorbs float error: a left edge computed as 15.9999 gives column 16, not 15,
        // so a neighbouring picture's see-through pixels do not count against this one.
        const int x0 = static_cast<int>(std::floor(left * width + 1e-3f));
        const int y0 = static_cast<int>(std::floor(top * height + 1e-3f));
        const int x1 = static_cast<int>(std::ceil(right * width - 1e-3f));
        const int y1 = static_cast<int>(std::ceil(bottom * height - 1e-3f));
        opaque = m_textures.IsOpaque(picture, x0, y0, x1 - x0, y1 - y0);
        if (!opaque)
            mask = m_textures.Mask(picture);
    }
    m_batch.Add(texture, blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, quad,
                SDL_Color{colour.r, colour.g, colour.b, colour.a}, opaque, mask);
    ++m_pending;
    return true;
}

void SdlDrawCanvas::Flush()
{
    // The batch takes each flush for a frame and keeps the backgrounds that stay from one to the next: only a
    // flush with quads counts.
    if (m_pending == 0) {
        m_batch.FlushClear();
        return;
    }
    m_pending = 0;
    m_batch.Flush(m_textures.Generation());
}

} // namespace platform::desktop
