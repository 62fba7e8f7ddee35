#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace platform::desktop {

/// The parts of the output a frame must draw again, kept as a grid of square tiles: a changed box marks the
/// tiles it reaches. They come out as rectangles that never overlap (runs of marked tiles along a row, joined
/// with the same run in the rows below), so that each pixel is drawn once. A box added whole gets one rectangle
/// of its own, joined with any other such box it overlaps.
class ChangedAreas {
public:
    /// `tile`: the side of a tile in pixels.
    explicit ChangedAreas(int tile = 32);

    /// Forgets every area; the output is `width` x `height` pixels.
    void Reset(int width, int height);
    /// Marks the tiles the rectangle reaches.
    void Add(const SDL_Rect& rect);
    /// Marks the tiles the rectangle reaches as one area (with every such area it overlaps).
    void AddWhole(const SDL_Rect& rect);
    /// Whether the rectangle reaches a marked tile.
    bool Touches(const SDL_Rect& rect) const;
    /// Whether the part of the rectangle on the output lies inside one area added whole.
    bool Encloses(const SDL_Rect& rect) const;
    /// Marked tiles' share of the output's tiles, 0..1.
    double Share() const;
    /// The areas, in output pixels.
    const std::vector<SDL_Rect>& Areas();
    /// Pixels the areas cover.
    long long Pixels();

private:
    struct Span {
        int x0, y0, x1, y1; ///< tiles, x1 and y1 past the end
    };
    /// The tiles the rectangle reaches; false when it lies wholly off the output.
    bool SpanOf(const SDL_Rect& rect, Span& span) const;
    std::uint16_t& Cell(int x, int y) { return m_cells[static_cast<std::size_t>(y) * m_columns + x]; }
    std::uint16_t Cell(int x, int y) const { return m_cells[static_cast<std::size_t>(y) * m_columns + x]; }
    SDL_Rect PixelsOf(const Span& span) const;
    void BuildAreas();

    int m_tile;
    int m_width = 0, m_height = 0;
    int m_columns = 0, m_rows = 0;
    /// Per tile: kClean, kMarked, or kFirstWhole + the index of the whole area it belongs to.
    std::vector<std::uint16_t> m_cells;
    std::vector<Span> m_whole; ///< areas added whole; an empty span once joined into another
    int m_marked = 0;
    std::vector<SDL_Rect> m_areas;
    bool m_areasBuilt = false;
    std::vector<Span> m_open; // BuildAreas' scratch: the runs still growing downwards
    std::vector<Span> m_next;
};

} // namespace platform::desktop
