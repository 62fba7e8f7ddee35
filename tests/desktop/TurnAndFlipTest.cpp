// The renderer on a small tree of its own: a half-red, half-blue picture, turned by the camera orbit,
// mirrored, and tinted.

#include "SceneRenderer.h"
#include "drawing/SdlDrawCanvas.h"
#include "drawing/SurfaceCanvas.h"
#include "drawing/TextureStore.h"

#include "engine/device/GLView.h"
#include "engine/nodes/Image.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/Texture2D.h"
#include "engine/time/Director.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform::desktop {

namespace {

constexpr int kScreen = 200;

/// 40 x 20 pixels: the left half red, the right half blue.
engine::Texture2D* HalfAndHalf()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool left = x < 20;
            rgba.insert(rgba.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
        }
    engine::Image image;
    EXPECT_TRUE(image.initWithRawData(std::move(rgba), 40, 20));
    auto* texture = new engine::Texture2D();
    EXPECT_TRUE(texture->initWithImage(image));
    texture->autorelease();
    return texture;
}

/// The same picture as a sheet would keep it turned a quarter clockwise: 20 x 40, red on top, blue below.
engine::Texture2D* TurnedHalfAndHalf()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool top = y < 20;
            rgba.insert(rgba.end(), {std::uint8_t(top ? 255 : 0), 0, std::uint8_t(top ? 0 : 255), 255});
        }
    engine::Image image;
    EXPECT_TRUE(image.initWithRawData(std::move(rgba), 20, 40));
    auto* texture = new engine::Texture2D();
    EXPECT_TRUE(texture->initWithImage(image));
    texture->autorelease();
    return texture;
}

class TurnAndFlipTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        m_view = engine::GLView::createWithRect("test", engine::Rect(0, 0, kScreen, kScreen));
        m_view->setDesignResolutionSize(kScreen, kScreen, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(m_view);
        m_scene = engine::Scene::create();
        m_scene->retain();
        m_sprite = engine::Sprite::createWithTexture(HalfAndHalf());
        m_sprite->setPosition(engine::Vec2(100, 100));
        m_sprite->setScale(2.0f); // 80 x 40 on screen, from x 60 to 140
        m_scene->addChild(m_sprite);
    }
    void TearDown() override
    {
        m_scene->release();
        engine::Director::getInstance()->reset();
    }

    /// The colour along the sprite's middle row at screen x.
    SDL_Color At(int x) { return m_canvas.PixelAt(x, kScreen / 2); }
    void Draw()
    {
        TextureStore textures(m_canvas.Renderer());
        SdlDrawCanvas drawing(m_canvas.Renderer(), textures);
        SceneRenderer renderer(drawing);
        renderer.Draw(*m_scene, *m_view, ScreenFit::Fit(kScreen, kScreen, kScreen, kScreen));
        m_canvas.Present();
    }
    /// "R", "B" or "-" (background) for each sample column.
    std::string Row()
    {
        std::string row;
        for (int x = 50; x < 150; x += 10) {
            const SDL_Color c = At(x + 5);
            row += c.r > 200 && c.b < 60 ? 'R' : c.b > 200 && c.r < 60 ? 'B' : c.r < 30 && c.b < 30 ? '-' : '?';
        }
        return row;
    }

    SurfaceCanvas m_canvas{kScreen, kScreen};
    engine::GLView* m_view = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::Sprite* m_sprite = nullptr;
};

} // namespace

TEST_F(TurnAndFlipTest, OrbitTurnsSqueezeTheWidthAndMirrorPastAQuarterTurn)
{
    struct Case {
        float orbit;
        bool flipped;
        const char* row; // samples from x 55 to 145, every 10 pixels
    };
    const Case cases[] = {
        {0.0f, false, "-RRRRBBBB-"},   {0.0f, true, "-BBBBRRRR-"},   {60.0f, false, "---RRBB---"}, // half as wide
        {120.0f, false, "---BBRR---"}, // half as wide, seen from behind
        {180.0f, false, "-BBBBRRRR-"}, {120.0f, true, "---RRBB---"},
    };
    for (const Case& c : cases) {
        m_sprite->setOrbitAngle(c.orbit);
        m_sprite->setFlippedX(c.flipped);
        Draw();
        EXPECT_EQ(Row(), c.row) << "orbit " << c.orbit << (c.flipped ? " flipped" : "");
    }
}

TEST_F(TurnAndFlipTest, ATurnedSheetFrameIsShownUpright)
{
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(TurnedHalfAndHalf(), engine::Rect(0, 0, 40, 20),
                                                                        true, engine::Vec2(0, 0), engine::Size(40, 20));
    m_sprite->setSpriteFrame(frame);
    Draw();
    EXPECT_EQ(Row(), "-RRRRBBBB-");
    m_sprite->setFlippedX(true);
    Draw();
    EXPECT_EQ(Row(), "-BBBBRRRR-");
}

TEST_F(TurnAndFlipTest, RotationTurnsAboutTheAnchorAndNegativeZGoesBehindTheParent)
{
    m_sprite->setRotation(180.0f); // about its centre: the halves swap places
    auto* behind = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 10, 10);
    m_sprite->addChild(behind, -1); // at the sprite's bottom-left, under the red half
    Draw();
    EXPECT_EQ(Row(), "-BBBBRRRR-");
    // The layer lies behind the picture: only where the picture is not does it show (nowhere here).
    for (int x = 60; x < 140; x += 5)
        EXPECT_LT(At(x).g, 10) << x;
    behind->setLocalZOrder(1);
    m_sprite->reorderChild(behind, 1);
    Draw();
    // Now in front: the rotated sprite's bottom-left corner is on screen at the top right (140, 80).
    EXPECT_GT(m_canvas.PixelAt(135, 85).g, 200);
}

TEST_F(TurnAndFlipTest, OpacityAndColourTintThePicture)
{
    m_sprite->setColor(engine::Color3B(255, 0, 0));
    m_sprite->setOpacity(128);
    Draw();
    const SDL_Color red = At(75), blue = At(125);
    EXPECT_NEAR(red.r, 128, 3);
    EXPECT_EQ(blue.b, 0); // blue under a red tint is black
    EXPECT_EQ(blue.r, 0);
}

} // namespace platform::desktop
