#pragma once

#include <SDL.h>

#include <vector>

/// Textured or plain quads collected for one SDL_RenderGeometry call: consecutive quads of the same texture
/// and blending go out together, so a label's glyphs or an effect's particles cost one call.
///
/// SDL's software renderer fills triangles pixel by pixel, far slower than its blits; with it, a quad that is
/// a (turned, mirrored) rectangle showing a rectangle of its texture is drawn as a copy or a filled rectangle,
/// and only sheared quads go through the triangles.
class QuadBatch
{
public:
    struct Corner
    {
        float x, y; ///< output pixels
        float u, v; ///< texture coordinates, 0..1
    };

    /// `preferCopies`: draw rectangles as copies (for the software renderer).
    QuadBatch(SDL_Renderer* renderer, bool preferCopies);

    /// Corners in the order bottom-left, bottom-right, top-right, top-left (any winding draws).
    /// `opaque`: the texture has no transparent pixel, so an untinted upright copy needs no blending.
    void Add(SDL_Texture* texture, SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour,
             bool opaque = false);
    /// Draws what was collected.
    void Flush();
    /// Quads handed to the renderer since the last ResetCount().
    int QuadCount() const { return m_quadCount; }
    void ResetCount() { m_quadCount = 0; }

private:
    bool TryCopy(SDL_Texture* texture, SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour,
                 bool opaque);
    bool TryFill(SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour);

    SDL_Renderer* m_renderer;
    bool m_preferCopies;
    SDL_Texture* m_texture = nullptr;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_quadCount = 0;
};
