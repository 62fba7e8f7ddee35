// The areas a frame draws again: every changed pixel inside one, none drawn twice.

#include "drawing/ChangedAreas.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace platform::desktop {

namespace {

// Neither side is a multiple of the 16-pixel tiles used below, so the last column and row of tiles
// reach past the output and have to be cut.
constexpr int kWidth = 200, kHeight = 150;

// The right and bottom edges are outside, as in SDL's own rectangles.
bool Inside(const SDL_Rect& rect, int x, int y)
{
    return x >= rect.x && y >= rect.y && x < rect.x + rect.w && y < rect.y + rect.h;
}

/// How many areas hold each pixel.
std::vector<int> Cover(const std::vector<SDL_Rect>& areas)
{
    // One counter per output pixel, row after row. Pixels off the output are skipped, so the test
    // checks the areas' bounds separately.
    std::vector<int> cover(kWidth * kHeight, 0);
    for (const SDL_Rect& area : areas)
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
                    ++cover[y * kWidth + x];
    return cover;
}

} // namespace

TEST(ChangedAreas, CoverEveryAddedPixelOnceAndKeepWholeOnesWhole)
{
    // The fixed seed repeats the same forty rounds on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ChangedAreas changes(16);
        changes.Reset(kWidth, kHeight);
        std::vector<SDL_Rect> added, whole;
        const int count = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) {
            // Some reach past the output's edges.
            const SDL_Rect rect{static_cast<int>(random() % 240) - 20, static_cast<int>(random() % 190) - 20,
                                1 + static_cast<int>(random() % 70), 1 + static_cast<int>(random() % 50)};
            // About one box in four is added whole; those must also come back enclosed by the
            // areas.
            if (random() % 4 == 0) {
                changes.AddWhole(rect);
                whole.push_back(rect);
            } else {
                changes.Add(rect);
            }
            added.push_back(rect);
        }
        const std::vector<SDL_Rect>& areas = changes.Areas();
        const std::vector<int> cover = Cover(areas);
        long long covered = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int times = cover[y * kWidth + x];
                // An area drawn twice would blend its translucent parts twice, so no pixel may be
                // counted more than once.
                ASSERT_LE(times, 1) << "drawn twice at " << x << "," << y;
                covered += times;
                for (const SDL_Rect& rect : added)
                    if (Inside(rect, x, y)) {
                        // Tiles may cover more than was added, but an added pixel on the output
                        // may never be missing.
                        ASSERT_EQ(times, 1) << "a changed pixel left out at " << x << "," << y;
                    }
            }
        // With no overlaps, the reported pixel count has to equal the number of pixels counted one
        // by one.
        EXPECT_EQ(changes.Pixels(), covered);
        for (const SDL_Rect& area : areas) {
            EXPECT_GE(area.x, 0);
            EXPECT_GE(area.y, 0);
            EXPECT_LE(area.x + area.w, kWidth);
            EXPECT_LE(area.y + area.h, kHeight);
        }
        for (const SDL_Rect& rect : whole)
            EXPECT_TRUE(changes.Encloses(rect));
        // A box wholly off the output marks nothing, so it must not count as touched even though
        // it was added.
        const SDL_Rect output{0, 0, kWidth, kHeight};
        for (const SDL_Rect& rect : added)
            EXPECT_EQ(changes.Touches(rect), SDL_HasIntersection(&rect, &output) == SDL_TRUE);
    }
}

TEST(ChangedAreas, TouchingAndEnclosing)
{
    ChangedAreas changes(10);
    changes.Reset(100, 100);
    EXPECT_FALSE(changes.Touches(SDL_Rect{0, 0, 100, 100}));
    EXPECT_DOUBLE_EQ(changes.Share(), 0.0);

    changes.Add(SDL_Rect{12, 12, 5, 5}); // marks the tile 10..20
    EXPECT_TRUE(changes.Touches(SDL_Rect{19, 19, 3, 3}));
    // The marked tile ends before 20, so a box starting at 20, 20 lies in the next tile.
    EXPECT_FALSE(changes.Touches(SDL_Rect{20, 20, 3, 3}));
    EXPECT_FALSE(changes.Encloses(SDL_Rect{12, 12, 5, 5})) << "only a box added whole is enclosed";
    // One 10x10 tile is 100 of the 10000 pixels, a share of 0.01.
    EXPECT_DOUBLE_EQ(changes.Share(), 0.01);

    // Two whole boxes that overlap become one area holding both.
    changes.AddWhole(SDL_Rect{30, 30, 15, 15});
    // The boxes span 30 to 45 and 40 to 65 across, and 40 to 45 is common to both rows and
    // columns. Together they fill 30 to 65 by 30 to 45, which is the 35x15 box below; a width of
    // 45 would reach 75.
    changes.AddWhole(SDL_Rect{40, 40, 25, 5});
    EXPECT_TRUE(changes.Encloses(SDL_Rect{30, 30, 35, 15}));
    EXPECT_FALSE(changes.Encloses(SDL_Rect{30, 30, 45, 15}));
    EXPECT_TRUE(changes.Encloses(SDL_Rect{-50, -50, 10, 10})) << "off the output: nothing to draw";

    // A row of marked tiles carried down through the rows below with the same run is one area.
    ChangedAreas column(10);
    column.Reset(100, 100);
    // Across, 50 to 70 is exactly two tiles; down, 95 rounds up to 100. That makes one area of
    // 20x100, or 2000 pixels.
    column.Add(SDL_Rect{50, 0, 20, 95});
    ASSERT_EQ(column.Areas().size(), 1u);
    EXPECT_EQ(column.Areas()[0].x, 50);
    EXPECT_EQ(column.Areas()[0].w, 20);
    EXPECT_EQ(column.Areas()[0].h, 100);
    EXPECT_EQ(column.Pixels(), 2000);

    // Reset has to forget the marked tiles and the whole boxes of the frame before.
    changes.Reset(100, 100);
    EXPECT_TRUE(changes.Areas().empty());
    EXPECT_FALSE(changes.Touches(SDL_Rect{12, 12, 5, 5}));
}

} // namespace platform::desktop
