#pragma once

#include "InterstitialCard.h"
#include "SceneRenderer.h"
#include "drawing/SdlDrawCanvas.h"
#include "drawing/TextureStore.h"

namespace platform::desktop {

class Canvas;

/// Paints one frame of the game onto a canvas: the running scene, and the ad card over it when an ad shows.
class GamePainter {
public:
    explicit GamePainter(Canvas& canvas);

    /// Draws the frame placed by `fit` on the canvas; only black before the first scene runs.
    void Paint(const ScreenFit& fit);
    /// Where the device screen lies on the whole canvas.
    ScreenFit FitToCanvas() const;
    const SceneRenderer& Renderer() const { return m_renderer; }
    InterstitialCard& Card() { return m_card; }
    /// The next frame is drawn whole (after the window changed).
    void RedrawAll() { m_drawing.RedrawAll(); }
    /// Whether frames may draw only what changed since the last (on by default).
    void SetRedrawChangesOnly(bool on) { m_drawing.SetRedrawChangesOnly(on); }
    /// Output pixels the last Paint drew.
    long long RedrawnPixels() const { return m_drawing.RedrawnPixels(); }

private:
    Canvas& m_canvas;
    TextureStore m_textures;
    SdlDrawCanvas m_drawing;
    SceneRenderer m_renderer;
    InterstitialCard m_card;
    unsigned m_frames = 0;
};

} // namespace platform::desktop
