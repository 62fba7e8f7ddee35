#include "drawing/WindowCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace platform::desktop {

namespace {

/// The device screen scaled down (never up) to fit the usable part of the display.
void FitToDisplay(int screenWidth, int screenHeight, int& width, int& height)
{
    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = SDL_Rect{0, 0, screenWidth, screenHeight};
    // Leave room for the window's frame.
    const float roomWidth = static_cast<float>(usable.w) * 0.95f;
    const float roomHeight = static_cast<float>(usable.h) * 0.92f;
    const float scale =
        std::min({1.0f, roomWidth / static_cast<float>(screenWidth), roomHeight / static_cast<float>(screenHeight)});
    width = std::max(1, static_cast<int>(static_cast<float>(screenWidth) * scale));
    height = std::max(1, static_cast<int>(static_cast<float>(screenHeight) * scale));
}

/// Whether the renderer's OpenGL is a rasteriser on the processor (Mesa's llvmpipe and the like): SDL's own
/// software renderer writing straight into the window is several times faster than that.
bool IsSoftwareOpenGL(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (text.find(soft) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

WindowCanvas::WindowCanvas(const std::string& title, int screenWidth, int screenHeight, bool softwareOnly)
{
    int width = 0, height = 0;
    FitToDisplay(screenWidth, screenHeight, width, height);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        std::fprintf(stderr, "pondlight: no window: %s\n", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(m_window, 90, 160);
    if (!softwareOnly)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (m_renderer && IsSoftwareOpenGL(m_renderer)) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (!m_renderer) {
        // The window's own pixels, not an OpenGL texture standing in for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer)
        std::fprintf(stderr, "pondlight: no renderer for the window: %s\n", SDL_GetError());
}

WindowCanvas::~WindowCanvas()
{
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

void WindowCanvas::Present()
{
    SDL_RenderPresent(m_renderer);
}

SDL_Surface* WindowCanvas::Pixels() const
{
    SDL_RendererInfo info;
    if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    return SDL_GetWindowSurface(m_window);
}

unsigned WindowCanvas::WindowId() const
{
    return m_window ? SDL_GetWindowID(m_window) : 0;
}

} // namespace platform::desktop
