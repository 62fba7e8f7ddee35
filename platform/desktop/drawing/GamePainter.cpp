/*
 * Builds a frame in a fixed order: the scene or plain black, then the card on top, then one Flush
 * after both. FitToCanvas works out a placement that can be handed to Paint.
 */
#include "drawing/GamePainter.h"

#include "drawing/Canvas.h"

#include "engine/device/GLView.h"
#include "engine/nodes/Scene.h"
#include "engine/time/Director.h"

namespace platform::desktop {

namespace {
constexpr unsigned kPruneEvery = 120; // frames between drops of pictures nobody shows any more
}

// The members' declaration order matters: m_textures goes into m_drawing's constructor, and
// m_drawing into m_renderer's.
GamePainter::GamePainter(Canvas& canvas)
    : m_canvas(canvas), m_textures(canvas.Renderer()), m_drawing(canvas.Renderer(), m_textures, &canvas),
      m_renderer(m_drawing)
{}

ScreenFit GamePainter::FitToCanvas() const
{
    int width = 0, height = 0;
    m_canvas.OutputSize(width, height);
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // Without a view, Fit is given a 0 x 0 frame.
    const engine::Size frame = view ? view->getFrameSize() : engine::Size{};
    return ScreenFit::Fit(static_cast<int>(frame.width), static_cast<int>(frame.height), width, height);
}

void GamePainter::Paint(const ScreenFit& fit)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Scene* scene = director->getRunningScene();
    const engine::GLView* view = director->getOpenGLView();
    if (scene && view) {
        m_renderer.Draw(*scene, *view, fit);
    } else {
        m_drawing.Clear(DrawColour{0, 0, 0, 255});
    }
    m_card.Draw(m_drawing, fit);
    m_drawing.Flush();
    // Counts first, so the first prune follows the 120th frame's Flush.
    if (++m_frames % kPruneEvery == 0)
        m_textures.Prune();
}

} // namespace platform::desktop
