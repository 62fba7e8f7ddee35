/*
 * Asks SDL about the renderer behind the canvas; a failed query gives a size of 0 by 0 or the name
 * "unknown".
 */
#include "drawing/Canvas.h"

#include <SDL.h>

namespace platform::desktop {

void Canvas::OutputSize(int& width, int& height) const
{
    if (SDL_GetRendererOutputSize(Renderer(), &width, &height) != 0)
        width = height = 0;
}

std::string Canvas::RendererName() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(Renderer(), &info) != 0 || !info.name)
        return "unknown";
    return info.name;
}

} // namespace platform::desktop
