#pragma once

#include "drawing/Canvas.h"

#include <SDL.h>

#include <string>

namespace platform::desktop {

/// A picture in memory with a software renderer: draws without any display.
class SurfaceCanvas : public Canvas {
public:
    SurfaceCanvas(int width, int height);
    ~SurfaceCanvas() override;
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    /// False when the picture or its renderer could not be made (SDL_GetError() tells why).
    bool IsReady() const { return m_renderer != nullptr; }
    SDL_Renderer* Renderer() const override { return m_renderer; }
    void Present() override;
    SDL_Surface* Pixels() const override { return m_surface; }

    /// The pixel at (x, y), origin top left; opaque black outside.
    SDL_Color PixelAt(int x, int y) const;
    /// Writes the picture as PNG; false (with a message on stderr) when it could not.
    bool SavePng(const std::string& path) const;
    int Width() const { return m_surface ? m_surface->w : 0; }
    int Height() const { return m_surface ? m_surface->h : 0; }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

} // namespace platform::desktop
