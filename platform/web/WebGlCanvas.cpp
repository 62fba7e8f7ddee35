#include "WebGlCanvas.h"

#include "PageBridge.h"

#include "engine/core/Log.h"
#include "engine/nodes/Texture2D.h"

#include <algorithm>
#include <cstddef>

namespace platform::web {

namespace {

constexpr std::size_t kMostQuads = 16384 / 4; // 16-bit indices
constexpr int kOnlyHeldHere = 1;              // the reference this canvas holds

const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_colour;
uniform vec2 u_outputSize;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    // Output pixels, origin top left, to clip space.
    vec2 clip = a_position / u_outputSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    v_uv = a_uv;
    v_colour = a_colour;
})";

const char* const kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_picture;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
    gl_FragColor = texture2D(u_picture, v_uv) * v_colour;
})";

GLuint Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char reason[512] = {};
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        engine::logError("pondlight: a shader did not compile: %s", reason);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

WebGlCanvas::WebGlCanvas()
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment)
        return;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_colour");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        engine::logError("pondlight: the drawing program did not link");
        glDeleteProgram(program);
        return;
    }
    m_program = program;
    glUseProgram(m_program);
    m_outputSizeUniform = glGetUniformLocation(m_program, "u_outputSize");
    glUniform1i(glGetUniformLocation(m_program, "u_picture"), 0);

    // Every quad is two triangles of its four corners: one index list serves every batch.
    std::vector<GLushort> indices;
    indices.reserve(kMostQuads * 6);
    for (std::size_t quad = 0; quad < kMostQuads; ++quad)
        for (int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + static_cast<std::size_t>(corner)));
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    m_vertices.reserve(kMostQuads * 4);
}

WebGlCanvas::~WebGlCanvas()
{
    for (auto& [picture, copy] : m_copies) {
        if (copy.texture)
            glDeleteTextures(1, &copy.texture);
        picture->release();
    }
    if (m_program) {
        glDeleteTextures(1, &m_white);
        glDeleteBuffers(1, &m_buffer);
        glDeleteBuffers(1, &m_indexBuffer);
        glDeleteProgram(m_program);
    }
}

void WebGlCanvas::SetOutputSize(int width, int height)
{
    m_width = width > 0 ? width : 1;
    m_height = height > 0 ? height : 1;
}

void WebGlCanvas::OutputSize(int& width, int& height) const
{
    width = m_width;
    height = m_height;
}

void WebGlCanvas::Clear(DrawColour colour)
{
    Flush();
    glViewport(0, 0, m_width, m_height);
    glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLuint WebGlCanvas::TextureOf(engine::Texture2D* picture)
{
    const int width = picture->getPixelsWide(), height = picture->getPixelsHigh();
    if (width <= 0 || height <= 0)
        return 0;
    auto found = m_copies.find(picture);
    if (found != m_copies.end() && found->second.version == picture->getVersion())
        return found->second.texture; // 0 for a picture whose pixels could not be had: not tried again
    if (found == m_copies.end()) {
        picture->retain(); // so that its address is not reused by another picture while the copy lives
        found = m_copies.emplace(picture, Copy{}).first;
    }
    Copy& copy = found->second;
    copy.version = picture->getVersion();
    Flush(); // the batch may show the old pixels
    if (!copy.texture)
        glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The page may have decoded the file already, off this thread: then its pixels go to the graphics directly.
    const bool decodedAhead = !picture->hasPixelsInMemory() && !picture->getPath().empty() &&
                              pondlight_upload_decoded_rows(picture->getPath().c_str(), width, height, 0, height);
    if (!decodedAhead) {
        const auto& pixels = picture->getPixels();
        if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
            glDeleteTextures(1, &copy.texture);
            copy.texture = 0;
            return 0;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // Linear filtering without mipmaps works for any size in WebGL 1 as long as the edges clamp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    picture->releasePixels(); // the graphics hold their copy; a picture of a file decodes again if asked
    return copy.texture;
}

int WebGlCanvas::UploadRows(engine::Texture2D* picture, int firstRow, std::size_t mostBytes)
{
    const int width = picture->getPixelsWide(), height = picture->getPixelsHigh();
    const std::string& path = picture->getPath();
    if (!m_program || width <= 0 || height <= 0 || path.empty() || firstRow < 0 || firstRow >= height)
        return -1;
    auto found = m_copies.find(picture);
    if (firstRow == 0) {
        if (found != m_copies.end())
            return -1;     // it has its copy already
        picture->retain(); // as in TextureOf; the copy's version stays behind until the last row is in
        found = m_copies.emplace(picture, Copy{}).first;
    } else if (found == m_copies.end() || !found->second.texture) {
        return -1;
    }
    Flush();
    Copy& copy = found->second;
    if (!copy.texture)
        glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int rows = std::max(1, static_cast<int>(mostBytes / (static_cast<std::size_t>(width) * 4u)));
    if (!pondlight_upload_decoded_rows(path.c_str(), width, height, firstRow, rows))
        return -1; // left to TextureOf, which makes the whole copy when the picture is drawn
    if (firstRow == 0) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const int next = std::min(height, firstRow + rows);
    if (next == height)
        copy.version = picture->getVersion();
    // One pixel drawn with it, wholly transparent (nothing changes on the canvas), and sent at once: a browser's
    // graphics may keep the rows aside until a drawing uses the picture, and would take them all in at the first
    // frame.
    m_texture = copy.texture;
    m_blend = DrawBlend::Alpha;
    for (const DrawCorner& corner :
         {DrawCorner{0, 0, 0, 0}, DrawCorner{1, 0, 1, 0}, DrawCorner{1, 1, 1, 1}, DrawCorner{0, 1, 0, 1}})
        m_vertices.push_back(Vertex{corner.x, corner.y, corner.u, corner.v, 255, 255, 255, 0});
    Flush();
    glFlush();
    return next;
}

bool WebGlCanvas::AddQuad(engine::Texture2D* picture, DrawBlend blend, const DrawCorner (&corners)[4],
                          DrawColour colour)
{
    if (!m_program)
        return false;
    GLuint texture = m_white;
    if (picture) {
        texture = TextureOf(picture);
        if (!texture)
            return false;
    }
    if (!m_vertices.empty() && (texture != m_texture || blend != m_blend || m_vertices.size() >= kMostQuads * 4))
        Flush();
    m_texture = texture;
    m_blend = blend;
    for (const DrawCorner& corner : corners)
        m_vertices.push_back(Vertex{corner.x, corner.y, corner.u, corner.v, colour.r, colour.g, colour.b, colour.a});
    return true;
}

void WebGlCanvas::Flush()
{
    if (m_vertices.empty() || !m_program)
        return;
    glViewport(0, 0, m_width, m_height);
    glUseProgram(m_program);
    glUniform2f(m_outputSizeUniform, static_cast<float>(m_width), static_cast<float>(m_height));
    if (m_blend == DrawBlend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
    m_vertices.clear();
}

void WebGlCanvas::WaitForDrawing()
{
    // A browser's glFinish may return at once (Chromium's is a flush: its GPU process draws later); reading a pixel
    // back cannot, it waits for every command before it.
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void WebGlCanvas::Prune()
{
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (it->first->getReferenceCount() == kOnlyHeldHere) {
            if (it->second.texture)
                glDeleteTextures(1, &it->second.texture);
            it->first->release();
            it = m_copies.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::web
