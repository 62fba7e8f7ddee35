// A translucent fill written straight into the pixels against the software renderer's own fill.

#include "drawing/BlendedFill.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace platform::desktop {

namespace {

struct FillCase {
    Uint32 format;
    SDL_Color colour;
    SDL_Rect area;
};

// The generator starts from the same seed on each call, so two surfaces of equal format and size
// hold identical pixels; the comparison below depends on that. The caller frees the surface.
SDL_Surface* NoisySurface(Uint32 format, int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    std::mt19937 noise(7);
    for (int row = 0; row < height; ++row) {
        // Rows are found through the pitch, since a row in memory may be longer than its visible
        // pixels.
        auto* pixels =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
        for (int column = 0; column < width; ++column)
            pixels[column] = static_cast<std::uint32_t>(noise());
    }
    return surface;
}

} // namespace

TEST(BlendedFill, GivesTheRenderersOwnPixels)
{
    // Mixes formats with and without alpha, whole and inset areas, and alphas from nearly clear
    // (1) to nearly solid (254).
    const FillCase cases[] = {
        {SDL_PIXELFORMAT_ARGB8888, {0, 0, 0, 179}, {0, 0, 96, 80}},
        {SDL_PIXELFORMAT_RGB888, {0, 0, 0, 179}, {0, 0, 96, 80}},
        {SDL_PIXELFORMAT_ARGB8888, {250, 128, 3, 1}, {5, 7, 60, 41}},
        {SDL_PIXELFORMAT_RGB888, {17, 200, 99, 254}, {30, 0, 66, 80}},
        {SDL_PIXELFORMAT_ABGR8888, {255, 255, 255, 90}, {1, 1, 94, 78}},
    };
    for (const FillCase& fill : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(fill.format));
        SDL_Surface* expected = NoisySurface(fill.format, 96, 80);
        SDL_Surface* actual = NoisySurface(fill.format, 96, 80);
        ASSERT_TRUE(expected && actual);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected);
        ASSERT_TRUE(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, fill.colour.r, fill.colour.g, fill.colour.b, fill.colour.a);
        SDL_RenderFillRect(renderer, &fill.area);
        // The renderer may queue its commands; the flush puts the fill into the surface before its
        // memory is compared.
        SDL_RenderFlush(renderer);

        BlendedFill blended;
        ASSERT_TRUE(blended.Fill(actual, fill.area, fill.colour, SDL_BLENDMODE_BLEND));
        // Compares all 80 rows of both surfaces, so a pixel changed outside the area fails as
        // surely as a wrongly blended one.
        EXPECT_EQ(0, std::memcmp(expected->pixels, actual->pixels, static_cast<std::size_t>(expected->pitch) * 80));
        // The renderer draws into the expected surface, so it goes before that surface is freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(actual);
    }
}

TEST(BlendedFill, LeavesARectangleOutsideThePixelsToTheRenderer)
{
    SDL_Surface* surface = NoisySurface(SDL_PIXELFORMAT_ARGB8888, 32, 32);
    ASSERT_TRUE(surface);
    BlendedFill blended;
    // One rectangle starts a column left of the surface; the next ends at row 35 of 32. False
    // means nothing was handled here and the renderer has to draw it.
    EXPECT_FALSE(blended.Fill(surface, SDL_Rect{-1, 0, 10, 10}, SDL_Color{0, 0, 0, 100}, SDL_BLENDMODE_BLEND));
    EXPECT_FALSE(blended.Fill(surface, SDL_Rect{0, 25, 10, 10}, SDL_Color{0, 0, 0, 100}, SDL_BLENDMODE_BLEND));
    SDL_FreeSurface(surface);
}

} // namespace platform::desktop
