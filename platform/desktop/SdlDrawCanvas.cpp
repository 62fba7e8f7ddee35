/*
 * Carries the game's drawing calls over to SDL: pictures become textures through the TextureStore,
 * and quads are collected in the batch until a Flush, a Clear or a change of texture or blending
 * draws them.
 */
#include "SdlDrawCanvas.h"

#include "TextureStore.h"

namespace {

// A failed query counts as not software.
bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SdlDrawCanvas::SdlDrawCanvas(SDL_Renderer* renderer, TextureStore& textures)
    : m_renderer(renderer), m_textures(textures), m_batch(renderer, IsSoftware(renderer))
{
}

void SdlDrawCanvas::OutputSize(int& width, int& height) const
{
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0)
        width = height = 0;
}

void SdlDrawCanvas::Clear(DrawColour colour)
{
    // Quads collected earlier must be drawn before the clear, or they would appear on top of it.
    m_batch.Flush();
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(m_renderer);
}

bool SdlDrawCanvas::AddQuad(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4],
                            DrawColour colour)
{
    SDL_Texture* texture = nullptr;
    if (picture) {
        texture = m_textures.Get(picture);
        if (!texture)
            return false;
    }
    QuadBatch::Corner quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = QuadBatch::Corner{corners[i].x, corners[i].y, corners[i].u, corners[i].v};
    // IsOpaque only looks up what Get has stored, so it has to come after the Get above.
    m_batch.Add(texture, blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, quad,
                SDL_Color{colour.r, colour.g, colour.b, colour.a}, picture && m_textures.IsOpaque(picture));
    return true;
}

void SdlDrawCanvas::Flush()
{
    m_batch.Flush();
}
