#pragma once

#include "drawing/Canvas.h"

#include <string>

struct SDL_Window;

namespace platform::desktop {

/// The game's window, upright, sized to show the device screen as large as the display allows, with a
/// hardware renderer where there is one (software otherwise, or when asked for).
class WindowCanvas : public Canvas {
public:
    WindowCanvas(const std::string& title, int screenWidth, int screenHeight, bool softwareOnly);
    ~WindowCanvas() override;
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    bool IsReady() const { return m_renderer != nullptr; }
    SDL_Renderer* Renderer() const override { return m_renderer; }
    void Present() override;
    SDL_Surface* Pixels() const override;
    SDL_Window* Window() const { return m_window; }
    unsigned WindowId() const;

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

} // namespace platform::desktop
