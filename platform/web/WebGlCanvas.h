#pragma once

#include "DrawCanvas.h"

#include "engine/time/Director.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform::web {

/// The drawing canvas on the page's WebGL context: quads are collected into one vertex array and drawn with one
/// call per run of the same picture and blending. Pictures are uploaded once per version of their pixels and kept
/// (retained) until Prune() finds nobody else holds them.
class WebGlCanvas : public DrawCanvas {
public:
    WebGlCanvas();
    ~WebGlCanvas() override;
    WebGlCanvas(const WebGlCanvas&) = delete;
    WebGlCanvas& operator=(const WebGlCanvas&) = delete;

    /// False when the shaders could not be made (no WebGL).
    bool IsReady() const { return m_program != 0; }
    /// The drawing buffer's size in pixels, set by the page as it follows resizing and rotation.
    void SetOutputSize(int width, int height);

    void OutputSize(int& width, int& height) const override;
    void Clear(DrawColour colour) override;
    bool AddQuad(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4],
                 DrawColour colour) override;
    void Flush() override;

    /// Makes part of the graphics' copy of a picture the page decoded ahead, now rather than when it is first
    /// drawn: the rows from `firstRow` (0 begins the copy), at most `mostBytes` of them. Returns the row to go
    /// on from (the picture's height once it is whole), or -1 when the page has no pixels for it or it has its
    /// copy already.
    int UploadRows(engine::Texture2D* picture, int firstRow, std::size_t mostBytes);
    /// Drops the copies of pictures that only this canvas still holds.
    void Prune();
    /// Returns once the browser has drawn everything asked of it so far (timing the drawing needs that).
    void WaitForDrawing();
    /// Draw calls made since the last ResetCounts().
    int DrawCalls() const { return m_drawCalls; }
    void ResetCounts() { m_drawCalls = 0; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    struct Copy {
        GLuint texture = 0;
        unsigned version = 0;
    };

    GLuint TextureOf(engine::Texture2D* picture);

    engine::RendererAttachment m_attachment; ///< the engine does the work that only changes pictures
    GLuint m_program = 0;
    GLuint m_buffer = 0;
    GLuint m_indexBuffer = 0;
    GLuint m_white = 0; ///< a white pixel, the "picture" of plain colour
    GLint m_outputSizeUniform = -1;
    int m_width = 1, m_height = 1;
    GLuint m_texture = 0; ///< of the quads collected
    DrawBlend m_blend = DrawBlend::Alpha;
    std::vector<Vertex> m_vertices;
    std::unordered_map<engine::Texture2D*, Copy> m_copies;
    int m_drawCalls = 0;
};

} // namespace platform::web
