/*
 * Collects changed boxes on a grid of tiles and turns them into rectangles to redraw. Reset has to
 * come first, since until then the output is 0 x 0 and every box falls outside it. Add and
 * AddWhole clip a box to the output, write into the tiles it reaches and mark the finished list as
 * out of date. Areas rebuilds that list only when it is next asked for, and Pixels goes through
 * Areas, so many boxes cost one rebuild.
 */
#include "drawing/ChangedAreas.h"

#include <algorithm>

namespace platform::desktop {

namespace {

constexpr std::uint16_t kClean = 0;
constexpr std::uint16_t kMarked = 1;
constexpr std::uint16_t kFirstWhole = 2;
constexpr std::size_t kMostWhole = 0xFFFF - kFirstWhole;

} // namespace

ChangedAreas::ChangedAreas(int tile) : m_tile(std::max(1, tile))
{}

void ChangedAreas::Reset(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    // Rounds up so that a partial tile at the edge counts: 100 pixels in tiles of 32 give 4
    // columns, the last only 4 pixels wide.
    m_columns = (m_width + m_tile - 1) / m_tile;
    m_rows = (m_height + m_tile - 1) / m_tile;
    m_cells.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), kClean);
    m_whole.clear();
    m_marked = 0;
    m_areas.clear();
    m_areasBuilt = true;
}

bool ChangedAreas::SpanOf(const SDL_Rect& rect, Span& span) const
{
    const SDL_Rect bounds{0, 0, m_width, m_height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&rect, &bounds, &inside))
        return false;
    // The end comes from the last pixel inside: with tiles of 32, x 30 and w 4 reach pixel 33 and
    // so tiles 0 and 1, while x 0 and w 32 stay in tile 0.
    span = Span{inside.x / m_tile, inside.y / m_tile, (inside.x + inside.w - 1) / m_tile + 1,
                (inside.y + inside.h - 1) / m_tile + 1};
    return true;
}

SDL_Rect ChangedAreas::PixelsOf(const Span& span) const
{
    const int x = span.x0 * m_tile, y = span.y0 * m_tile;
    return SDL_Rect{x, y, std::min(span.x1 * m_tile, m_width) - x, std::min(span.y1 * m_tile, m_height) - y};
}

void ChangedAreas::Add(const SDL_Rect& rect)
{
    Span span;
    if (!SpanOf(rect, span))
        return;
    // Only clean tiles change, so a tile of a whole area keeps its index and m_marked counts no
    // tile twice.
    for (int y = span.y0; y < span.y1; ++y)
        for (int x = span.x0; x < span.x1; ++x)
            if (std::uint16_t& cell = Cell(x, y); cell == kClean) {
                cell = kMarked;
                ++m_marked;
                m_areasBuilt = false;
            }
}

void ChangedAreas::AddWhole(const SDL_Rect& rect)
{
    Span span;
    if (!SpanOf(rect, span))
        return;
    if (m_whole.size() >= kMostWhole)
        span = Span{0, 0, m_columns, m_rows}; // joins them all
    auto overlap = [](const Span& a, const Span& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    // Goes round again after a join, because the grown box may now reach areas already passed
    // over.
    for (bool joined = true; joined;) {
        joined = false;
        for (Span& other : m_whole)
            if (other.x1 > other.x0 && overlap(span, other)) {
                span = Span{std::min(span.x0, other.x0), std::min(span.y0, other.y0), std::max(span.x1, other.x1),
                            std::max(span.y1, other.y1)};
                // Emptied, not erased: cells hold positions in m_whole, and erasing would shift
                // the later ones.
                other = Span{0, 0, 0, 0};
                joined = true;
            }
    }
    const auto index = static_cast<std::uint16_t>(kFirstWhole + m_whole.size());
    m_whole.push_back(span);
    // The joined box covers the areas it took in, so this also moves their tiles to the new index.
    for (int y = span.y0; y < span.y1; ++y)
        for (int x = span.x0; x < span.x1; ++x) {
            std::uint16_t& cell = Cell(x, y);
            m_marked += cell == kClean ? 1 : 0;
            cell = index;
        }
    m_areasBuilt = false;
}

bool ChangedAreas::Touches(const SDL_Rect& rect) const
{
    Span span;
    if (!SpanOf(rect, span))
        return false;
    for (int y = span.y0; y < span.y1; ++y)
        for (int x = span.x0; x < span.x1; ++x)
            if (Cell(x, y) != kClean)
                return true;
    return false;
}

bool ChangedAreas::Encloses(const SDL_Rect& rect) const
{
    Span span;
    if (!SpanOf(rect, span))
        return true; // nothing of it is drawn
    // Live whole areas share no tile, so the top-left tile alone names the one that could hold the
    // rectangle.
    const std::uint16_t cell = Cell(span.x0, span.y0);
    if (cell < kFirstWhole)
        return false;
    const Span& whole = m_whole[cell - kFirstWhole];
    return span.x0 >= whole.x0 && span.y0 >= whole.y0 && span.x1 <= whole.x1 && span.y1 <= whole.y1;
}

double ChangedAreas::Share() const
{
    return m_cells.empty() ? 0.0 : static_cast<double>(m_marked) / static_cast<double>(m_cells.size());
}

const std::vector<SDL_Rect>& ChangedAreas::Areas()
{
    if (!m_areasBuilt)
        BuildAreas();
    return m_areas;
}

long long ChangedAreas::Pixels()
{
    long long pixels = 0;
    for (const SDL_Rect& area : Areas())
        pixels += static_cast<long long>(area.w) * area.h;
    return pixels;
}

void ChangedAreas::BuildAreas()
{
    m_areas.clear();
    for (const Span& whole : m_whole)
        if (whole.x1 > whole.x0)
            m_areas.push_back(PixelsOf(whole));
    // The other marked tiles: each row's runs, carried down while the row below has the same run.
    m_open.clear();
    // The same run on rows 0 and 1 becomes one rectangle two tiles high; if row 2 has a shorter
    // run, that rectangle ends and a new one starts.
    for (int y = 0; y < m_rows; ++y) {
        m_next.clear();
        for (int x = 0; x < m_columns;) {
            if (Cell(x, y) != kMarked) {
                ++x;
                continue;
            }
            int end = x;
            while (end < m_columns && Cell(end, y) == kMarked)
                ++end;
            Span run{x, y, end, y + 1};
            for (Span& open : m_open)
                if (open.x0 == x && open.x1 == end) {
                    run.y0 = open.y0;
                    // Emptied so that the loop below does not output it as finished.
                    open.x1 = open.x0; // carried on
                    break;
                }
            m_next.push_back(run);
            x = end;
        }
        for (const Span& open : m_open)
            if (open.x1 > open.x0)
                m_areas.push_back(PixelsOf(open));
        m_open.swap(m_next);
    }
    // Runs that reach the bottom row have no later row to close them.
    for (const Span& open : m_open)
        m_areas.push_back(PixelsOf(open));
    m_areasBuilt = true;
}

} // namespace platform::desktop
