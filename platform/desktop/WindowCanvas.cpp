/*
 * Opens a centred, resizable window that fits the display and gives it a renderer. The constructor
 * doesn't throw: on failure it prints the reason and leaves the window or the renderer null, which
 * the destructor and WindowId allow for. Present needs a renderer.
 */
#include "WindowCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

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
    // For a 720x1280 screen and 1920x1040 usable, the room is 1824 by 956.8, the height decides
    // with a scale of 0.7475, and the window becomes 538x956.
    const float scale = std::min({1.0f, roomWidth / static_cast<float>(screenWidth),
                                  roomHeight / static_cast<float>(screenHeight)});
    width = std::max(1, static_cast<int>(static_cast<float>(screenWidth) * scale));
    height = std::max(1, static_cast<int>(static_cast<float>(screenHeight) * scale));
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
    // Without an accelerated renderer the software one is tried, so a missing graphics driver
    // alone doesn't prevent play.
    if (!softwareOnly)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_renderer)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer)
        std::fprintf(stderr, "pondlight: no renderer for the window: %s\n", SDL_GetError());
}

WindowCanvas::~WindowCanvas()
{
    // The renderer draws into the window and so goes first.
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
}

void WindowCanvas::Present()
{
    SDL_RenderPresent(m_renderer);
}

unsigned WindowCanvas::WindowId() const
{
    // SDL gives no window the id 0.
    return m_window ? SDL_GetWindowID(m_window) : 0;
}
