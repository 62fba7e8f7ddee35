/*
 * Gathers quads as vertices and indices and draws them in one call. Add flushes by itself when the
 * texture or blending changes, which keeps the drawing order; the caller must flush the last
 * group.
 */
#include "QuadBatch.h"

QuadBatch::QuadBatch(SDL_Renderer* renderer) : m_renderer(renderer)
{
    m_vertices.reserve(4 * 256);
    m_indices.reserve(6 * 256);
}

void QuadBatch::Add(SDL_Texture* texture, SDL_BlendMode blend, const Corner (&corners)[4], SDL_Color colour)
{
    if (!m_vertices.empty() && (texture != m_texture || blend != m_blend))
        Flush();
    m_texture = texture;
    m_blend = blend;
    const int first = static_cast<int>(m_vertices.size());
    for (const Corner& corner : corners)
        m_vertices.push_back(SDL_Vertex{SDL_FPoint{corner.x, corner.y}, colour, SDL_FPoint{corner.u, corner.v}});
    // Two triangles share the diagonal from corner 0 to corner 2.
    for (int index : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(first + index);
    ++m_quadCount;
}

void QuadBatch::Flush()
{
    if (m_vertices.empty())
        return;
    // Geometry without a texture takes its blending from the renderer's draw mode.
    if (m_texture)
        SDL_SetTextureBlendMode(m_texture, m_blend);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, m_blend);
    SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}
