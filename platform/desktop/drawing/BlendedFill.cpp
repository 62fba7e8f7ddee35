/*
 * Blends a rectangle of one colour into 32-bit pixels by table lookup. Fill checks the surface and
 * the area, gets the tables for this format, colour and blending, and replaces each pixel in two
 * halves. TablesFor makes missing tables by letting a software renderer fill a sample row, and
 * keeps them for later fills.
 */
#include "drawing/BlendedFill.h"

namespace platform::desktop {

namespace {

constexpr std::size_t kMostTables = 16; // colours of dimmers seen at once; more are made afresh

} // namespace

// The reference stays good only until the next call, which may erase or add tables and so move the
// others.
const BlendedFill::Tables& BlendedFill::TablesFor(Uint32 format, SDL_Color colour, SDL_BlendMode blend)
{
    for (const Tables& tables : m_tables)
        if (tables.format == format && tables.blend == blend && tables.colour.r == colour.r &&
            tables.colour.g == colour.g && tables.colour.b == colour.b && tables.colour.a == colour.a)
            return tables;
    // The set that was made first goes, even if it was used a moment ago.
    if (m_tables.size() >= kMostTables)
        m_tables.erase(m_tables.begin());
    Tables made{format, colour, blend, false, {}, {}};
    // Every byte value once, in every byte of the word: the renderer fills the row and its answers are read back.
    SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, format);
    SDL_Renderer* renderer = row ? SDL_CreateSoftwareRenderer(row) : nullptr;
    if (renderer && !SDL_MUSTLOCK(row)) {
        auto* words = static_cast<std::uint32_t*>(row->pixels);
        for (std::uint32_t value = 0; value < 256; ++value)
            words[value] = value * 0x01010101u;
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        // SDL may queue drawing, so the flush is needed before the pixels are read.
        if (SDL_RenderFillRect(renderer, nullptr) == 0 && SDL_RenderFlush(renderer) == 0) {
            constexpr std::size_t kHalves = 1 << 16;
            made.low.resize(kHalves);
            made.high.resize(kHalves);
            // For half 0x1234 the lower byte comes from the answer for 0x34 and the upper byte
            // from the answer for 0x12; `low` takes them from bytes 0 and 1 of the words, `high`
            // from bytes 2 and 3.
            for (std::size_t half = 0; half < kHalves; ++half) {
                const std::uint32_t lowWord = (words[half & 0xFF] & 0xFF) | (words[half >> 8] & 0xFF00);
                const std::uint32_t highWord = (words[half & 0xFF] & 0xFF0000) | (words[half >> 8] & 0xFF000000);
                made.low[half] = static_cast<std::uint16_t>(lowWord);
                made.high[half] = static_cast<std::uint16_t>(highWord >> 16);
            }
            made.valid = true;
        }
    }
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (row)
        SDL_FreeSurface(row);
    // Failed tables are kept as well, marked not valid, so that the attempt isn't repeated at each
    // fill.
    m_tables.push_back(made);
    return m_tables.back();
}

bool BlendedFill::Fill(SDL_Surface* output, const SDL_Rect& area, SDL_Color colour, SDL_BlendMode blend)
{
    if (!output || !output->pixels || SDL_MUSTLOCK(output) || output->format->BytesPerPixel != 4 || area.x < 0 ||
        area.y < 0 || area.w <= 0 || area.h <= 0 || area.x + area.w > output->w || area.y + area.h > output->h)
        return false;
    const Tables& tables = TablesFor(output->format->format, colour, blend);
    if (!tables.valid)
        return false;
    const std::uint16_t* low = tables.low.data();
    const std::uint16_t* high = tables.high.data();
    // The pitch is the length of a row in bytes and can be more than four times the width.
    auto* firstRow = static_cast<std::uint8_t*>(output->pixels) + area.y * output->pitch + area.x * 4;
    for (int row = 0; row < area.h; ++row) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(firstRow + row * output->pitch);
        for (int column = 0; column < area.w; ++column) {
            const std::uint32_t under = pixel[column];
            pixel[column] = std::uint32_t{low[under & 0xFFFF]} | std::uint32_t{high[under >> 16]} << 16;
        }
    }
    return true;
}

} // namespace platform::desktop
