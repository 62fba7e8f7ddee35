#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace platform::desktop {

/// A translucent rectangle of plain colour blended straight into a software renderer's pixels, through tables
/// that the renderer itself filled in: for such a fill every byte of a pixel comes out as a function of that
/// byte alone, so the tables give the renderer's own result at a lookup per two bytes (the renderer works each pixel
/// out in arithmetic, several times slower over a whole screen).
class BlendedFill {
public:
    /// False (nothing drawn) when the rectangle is not wholly inside `output` or the output's format has no
    /// four-byte pixels.
    bool Fill(SDL_Surface* output, const SDL_Rect& area, SDL_Color colour, SDL_BlendMode blend);

private:
    struct Tables {
        Uint32 format;
        SDL_Color colour;
        SDL_BlendMode blend;
        bool valid;
        std::vector<std::uint16_t> low, high; ///< the low and high half of the pixel word, two bytes at a time
    };
    const Tables& TablesFor(Uint32 format, SDL_Color colour, SDL_BlendMode blend);

    std::vector<Tables> m_tables;
};

} // namespace platform::desktop
