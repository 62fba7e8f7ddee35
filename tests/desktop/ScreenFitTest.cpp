/*
 * Checks how a screen is scaled and centred in an output of another shape, that output points map
 * back, and that points on the bars are off the screen.
 */
#include "ScreenFit.h"

#include <gtest/gtest.h>

namespace platform::desktop {

TEST(ScreenFitTest, TheScreenIsScaledToFitAndCentredWithBars)
{
    struct Case {
        int screenW, screenH, outW, outH;
        float scale, offsetX, offsetY;
    };
    // The smaller ratio wins: 1000/720 is 1.39 and 1000/1280 is 0.78125, so the third picture is
    // 562.5 wide and each bar (1000 - 562.5) / 2 = 218.75.
    const Case cases[] = {
        {720, 1280, 720, 1280, 1.0f, 0.0f, 0.0f},         // the picture of the screen itself
        {720, 1280, 360, 640, 0.5f, 0.0f, 0.0f},          // same aspect, smaller
        {720, 1280, 1000, 1000, 0.78125f, 218.75f, 0.0f}, // bars left and right
        {720, 1280, 720, 2000, 1.0f, 0.0f, 360.0f},       // bars above and below
    };
    for (const Case& c : cases) {
        const ScreenFit fit = ScreenFit::Fit(c.screenW, c.screenH, c.outW, c.outH);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.outW << "x" << c.outH;
        EXPECT_FLOAT_EQ(fit.offsetX, c.offsetX) << c.outW << "x" << c.outH;
        EXPECT_FLOAT_EQ(fit.offsetY, c.offsetY) << c.outW << "x" << c.outH;
        const engine::Vec2 back = fit.ToScreen(fit.ToOutput(100.0f, 1200.0f).x, fit.ToOutput(100.0f, 1200.0f).y);
        EXPECT_NEAR(back.x, 100.0f, 1e-3f);
        EXPECT_NEAR(back.y, 1200.0f, 1e-3f);
    }
}

TEST(ScreenFitTest, ClicksOnTheBarsAreOffTheScreen)
{
    // The picture spans x 218.75 to 781.25 here, so 100 and 900 fall on the bars and 500 does not.
    const ScreenFit fit = ScreenFit::Fit(720, 1280, 1000, 1000);
    EXPECT_FALSE(fit.IsOnScreen(fit.ToScreen(100.0f, 500.0f)));
    EXPECT_TRUE(fit.IsOnScreen(fit.ToScreen(500.0f, 500.0f)));
    EXPECT_FALSE(fit.IsOnScreen(fit.ToScreen(900.0f, 500.0f)));
}

} // namespace platform::desktop
