/*
 * Checks the 2D value types on literal inputs: vector arithmetic and length, rectangle tests that
 * count the border as inside, and an affine transform whose inverse brings a point back.
 */
#include "engine/core/AffineTransform.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Geometry, VectorArithmeticAndLength)
{
    Vec2 a{3, 4};
    EXPECT_FLOAT_EQ(a.length(), 5.0f);
    EXPECT_EQ(a + Vec2(1, 1), (Vec2{4, 5}));
    EXPECT_EQ(a - Vec2(1, 1), (Vec2{2, 3}));
    EXPECT_EQ(a * 2.0f, (Vec2{6, 8}));
    EXPECT_TRUE(a.getNormalized().fuzzyEquals(Vec2{0.6f, 0.8f}, 1e-6f));
    // A zero vector has no direction, so the expected result is zero rather than the NaN of 0/0.
    EXPECT_EQ(Vec2{}.getNormalized(), Vec2::ZERO);
}

TEST(Geometry, RectangleContainmentAndOverlap)
{
    Rect r{0, 0, 10, 20};
    EXPECT_TRUE(r.containsPoint(Vec2{10, 20})) << "the border counts";
    EXPECT_FALSE(r.containsPoint(Vec2{10.1f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect{9, 19, 5, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect{10, 0, 5, 5})) << "touching edges";
    EXPECT_FALSE(r.intersectsRect(Rect{11, 0, 5, 5}));
    EXPECT_FALSE(r.intersectsRect(Rect{0, -6, 5, 5}));
    // The union spans the extremes: x runs from -5 to 10 and y from 0 to 35, hence width 15 and
    // height 35.
    Rect u = r.unionWithRect(Rect{-5, 5, 1, 30});
    EXPECT_EQ(u, (Rect{-5, 0, 15, 35}));
}

TEST(Geometry, TransformInverseUndoesIt)
{
    AffineTransform t =
        AffineTransform::translation(5, -2) * AffineTransform::rotation(0.7f) * AffineTransform::scaling(2, 3);
    Vec2 p{1.5f, -4};
    EXPECT_TRUE(t.inverse().apply(t.apply(p)).fuzzyEquals(p, 1e-5f));
}
