/*
 * Keeps a 32-bit ARGB surface and a software renderer that draws into it, and reads finished
 * pixels back from that surface. Reading flushes the renderer first, because SDL may still hold
 * queued draws.
 */
#include "drawing/SurfaceCanvas.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace platform::desktop {

SurfaceCanvas::SurfaceCanvas(int width, int height)
{
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface)
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
}

SurfaceCanvas::~SurfaceCanvas()
{
    // The renderer draws into the surface, so it goes first.
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

void SurfaceCanvas::Present()
{
    SDL_RenderPresent(m_renderer);
}

SDL_Color SurfaceCanvas::PixelAt(int x, int y) const
{
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return SDL_Color{0, 0, 0, 255};
    SDL_RenderFlush(m_renderer);
    // Rows are found by pitch, in bytes, since a row may be padded beyond width * 4.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    std::uint32_t value = 0;
    // GetRGBA takes the pixel as one native 32-bit value, so the four bytes are copied together.
    std::memcpy(&value, row + x * 4, sizeof value);
    SDL_Color colour;
    SDL_GetRGBA(value, m_surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

bool SurfaceCanvas::SavePng(const std::string& path) const
{
    SDL_RenderFlush(m_renderer);
    if (!m_surface || IMG_SavePNG(m_surface, path.c_str()) != 0) {
        std::fprintf(stderr, "pondlight: cannot write '%s': %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform::desktop
