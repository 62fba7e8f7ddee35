// Where a place on the letter-box bars counts: at the nearest edge of the screen, on the half it lies beside.
#include "ScreenFit.h"

#include <gtest/gtest.h>

namespace platform {

namespace {

// The 720 x 1280 screen on a landscape 1000 x 1000 output: scale 0.78125, bars 218.75 wide left and right.
const ScreenFit kBesideBars = ScreenFit::Fit(720, 1280, 1000, 1000);
// The same screen on a tall 720 x 2000 output: bars 360 high above and below.
const ScreenFit kAboveBars = ScreenFit::Fit(720, 1280, 720, 2000);

TEST(NearestOnScreenTest, APlaceOnTheScreenStaysWhereItIs)
{
    const engine::Vec2 place = kBesideBars.ToNearestOnScreen(500.0f, 500.0f);
    const engine::Vec2 exact = kBesideBars.ToScreen(500.0f, 500.0f);
    EXPECT_FLOAT_EQ(place.x, exact.x);
    EXPECT_FLOAT_EQ(place.y, exact.y);
}

TEST(NearestOnScreenTest, TheSideBarsCountAtTheEdgeBesideThem)
{
    const engine::Vec2 left = kBesideBars.ToNearestOnScreen(100.0f, 500.0f);
    EXPECT_FLOAT_EQ(left.x, 0.0f);
    EXPECT_FLOAT_EQ(left.y, 640.0f); // the height the finger is at
    const engine::Vec2 right = kBesideBars.ToNearestOnScreen(900.0f, 250.0f);
    EXPECT_NEAR(right.x, 720.0f, 1e-3f);
    EXPECT_LT(right.x, 720.0f);
    EXPECT_FLOAT_EQ(right.y, 320.0f);
    EXPECT_TRUE(kBesideBars.IsOnScreen(left));
    EXPECT_TRUE(kBesideBars.IsOnScreen(right));
    // The halves the player meant: the left bar on the left of the middle, the right bar on the right of it.
    EXPECT_LT(left.x, 360.0f);
    EXPECT_GT(right.x, 360.0f);
}

TEST(NearestOnScreenTest, TheBarsAboveAndBelowCountAtTheTopAndBottomRows)
{
    const engine::Vec2 above = kAboveBars.ToNearestOnScreen(100.0f, 50.0f);
    EXPECT_FLOAT_EQ(above.x, 100.0f);
    EXPECT_FLOAT_EQ(above.y, 0.0f);
    const engine::Vec2 below = kAboveBars.ToNearestOnScreen(650.0f, 1990.0f);
    EXPECT_FLOAT_EQ(below.x, 650.0f);
    EXPECT_NEAR(below.y, 1280.0f, 1e-3f);
    EXPECT_TRUE(kAboveBars.IsOnScreen(above));
    EXPECT_TRUE(kAboveBars.IsOnScreen(below));
}

TEST(NearestOnScreenTest, PlacesBeyondTheOutputCountAtTheNearestCorner)
{
    // A dragged mouse leaves the window: it is still on the screen, at the corner nearest to it.
    const engine::Vec2 corner = kBesideBars.ToNearestOnScreen(-40.0f, 1200.0f);
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_NEAR(corner.y, 1280.0f, 1e-3f);
    EXPECT_TRUE(kBesideBars.IsOnScreen(corner));
}

} // namespace

} // namespace platform
