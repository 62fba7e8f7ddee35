/*
 * Checks the screen points that the layers use for placement, at 720 by 1280 and after a change of
 * size. The rectangle is taken from the view at the first query and then kept, so the order of
 * SetScreen, query and ResetForTesting decides which size an answer belongs to.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "VisibleRect.h"
#include "engine/device/GLView.h"
#include "engine/time/Director.h"

using namespace Bramblewick;

namespace {
class VisibleRectTest : public ShellFixture {};
} // namespace

TEST_F(VisibleRectTest, PointsOfA720By1280Screen)
{
    SetScreen(720, 1280);
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(720, 1280,
                                                                              engine::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(VisibleRect::getVisibleRect(), engine::Rect(0, 0, 720, 1280));
    EXPECT_EQ(VisibleRect::center(), engine::Vec2(360, 640));
    EXPECT_EQ(VisibleRect::rightTop(), engine::Vec2(720, 1280));
    EXPECT_EQ(VisibleRect::bottom(), engine::Vec2(360, 0));
    EXPECT_EQ(VisibleRect::top(), engine::Vec2(360, 1280));
    EXPECT_EQ(VisibleRect::left(), engine::Vec2(0, 640));
    EXPECT_EQ(VisibleRect::right(), engine::Vec2(720, 640));
    EXPECT_EQ(VisibleRect::leftTop(), engine::Vec2(0, 1280));
    EXPECT_EQ(VisibleRect::leftBottom(), engine::Vec2(0, 0));
    EXPECT_EQ(VisibleRect::rightBottom(), engine::Vec2(720, 0));
}

TEST_F(VisibleRectTest, TheFirstAnswerIsKeptUntilReset)
{
    SetScreen(720, 1280);
    // This query fixes the rectangle at 720 by 1280, so the later SetScreen leaves rightTop at
    // 720, 1280 until the reset.
    EXPECT_EQ(VisibleRect::center(), engine::Vec2(360, 640));
    SetScreen(768, 1024);
    EXPECT_EQ(VisibleRect::rightTop(), engine::Vec2(720, 1280)) << "never refreshed while the game runs";
    VisibleRect::ResetForTesting();
    EXPECT_EQ(VisibleRect::rightTop(), engine::Vec2(768, 1024));
}
