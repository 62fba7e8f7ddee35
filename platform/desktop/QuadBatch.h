#pragma once

#include <SDL.h>

#include <vector>

/// Textured or plain quads collected for one SDL_RenderGeometry call: consecutive quads of the same texture
/// and blending go out together, so a label's glyphs or an effect's particles cost one call.
class QuadBatch
{
public:
    struct Corner
    {
        float x, y; ///< output pixels
        float u, v; ///< texture coordinates, 0..1
    };

    explicit QuadBatch(SDL_Renderer* renderer);

    /// Corners in the order bottom-left, bottom-right, top-right, top-left (any winding draws).
    void Add(SDL_Texture* texture, SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour);
    /// Draws what was collected.
    void Flush();
    /// Quads handed to the renderer since the last ResetCount().
    int QuadCount() const { return m_quadCount; }
    void ResetCount() { m_quadCount = 0; }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_quadCount = 0;
};
