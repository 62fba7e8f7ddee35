#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::desktop {

/// Something the scene renderer draws into: a window or a picture in memory. Both are SDL renderers, so the
/// same drawing code serves the window and the off-screen screenshots.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual SDL_Renderer* Renderer() const = 0;
    /// The output's size in pixels.
    virtual void OutputSize(int& width, int& height) const;
    /// Shows what was drawn (a window flips; a picture keeps it).
    virtual void Present() = 0;
    /// The pixels a software renderer draws into, when they may be written directly between its draws; null
    /// otherwise.
    virtual SDL_Surface* Pixels() const { return nullptr; }
    /// The renderer's name ("software", "opengl", ...).
    std::string RendererName() const;
};

} // namespace platform::desktop
