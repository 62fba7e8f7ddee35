#pragma once

#include "DrawCanvas.h"
#include "drawing/QuadBatch.h"

namespace platform::desktop {

class Canvas;
class TextureStore;

/// The drawing canvas on an SDL renderer (a window or a picture in memory): quads go through a QuadBatch,
/// pictures through the renderer's TextureStore.
class SdlDrawCanvas : public DrawCanvas {
public:
    /// `output`, when given, is asked for pixels the batch may write directly.
    SdlDrawCanvas(SDL_Renderer* renderer, TextureStore& textures, const Canvas* output = nullptr);

    void OutputSize(int& width, int& height) const override;
    void Clear(DrawColour colour) override;
    bool AddQuad(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4],
                 DrawColour colour) override;
    void Flush() override;
    /// The next frame is drawn whole: the output's pixels may have been lost (a window resized or shown again).
    void RedrawAll() { m_batch.RedrawAll(); }
    void SetRedrawChangesOnly(bool on) { m_batch.SetRedrawChangesOnly(on); }
    /// Output pixels the last frame drew.
    long long RedrawnPixels() const { return m_batch.RedrawnPixels(); }

private:
    SDL_Renderer* m_renderer;
    TextureStore& m_textures;
    QuadBatch m_batch;
    int m_pending = 0; ///< quads added since the last flush
};

} // namespace platform::desktop
