/*
 * Turns Cairo image surfaces into PNG files. writePng copies the pixels out on the calling thread,
 * then encodes and writes them at once or, while a PngWriting lives, hands that work to its queue.
 * The two sides meet in one file-wide pointer, which the constructor sets and the destructor
 * clears.
 */
#include "PngWriter.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace assetgen {
namespace {

PngWriting* s_writing = nullptr;

// Cairo keeps premultiplied ARGB in native-endian 32-bit words; PNG wants straight RGBA bytes.
RgbaPicture straightPixels(cairo_surface_t* surface)
{
    // Cairo may still hold back drawing; the flush completes it before the memory is read
    // directly.
    cairo_surface_flush(surface);
    RgbaPicture picture;
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    uint8_t* out = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        // Each row starts from the stride, since Cairo may pad rows beyond width * 4 bytes.
        const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x, out += 4) {
            const uint32_t p = in[x];
            const uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Undoes the premultiplication, rounding to nearest: red 64 at alpha 128 gives (16320
            // + 64) / 128 = 128. Alpha 0 would divide by zero, and alpha 255 needs no change.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[0] = static_cast<uint8_t>(r);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(b);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return picture;
}

void encodeAndWrite(const RgbaPicture& picture, PngColours colours, const std::string& path)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = encodePng(picture, colours);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot encode " + path + ": " + error.what());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream failed, so this one test covers opening, writing
    // and flushing.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

PngWriting::PngWriting(PngColours colours, int threads) : m_colours(colours), m_queue(threads, 2 * threads)
{
    // A throw from here skips the destructor, so the first PngWriting stays registered.
    if (s_writing)
        throw std::logic_error("one PngWriting at a time");
    s_writing = this;
}

PngWriting::~PngWriting()
{
    // Members are destroyed after this body, so the pointer is cleared while m_queue still exists.
    s_writing = nullptr;
}

void PngWriting::finish()
{
    m_queue.finish();
}

int PngWriting::threadsForThisMachine()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void writePng(cairo_surface_t* surface, const std::string& path)
{
    if (!s_writing) {
        encodeAndWrite(straightPixels(surface), PngColours::PaletteWhereItPays, path);
        return;
    }
    // A shared_ptr: std::function wants a copyable job.
    auto picture = std::make_shared<const RgbaPicture>(straightPixels(surface));
    // The job owns copies of the pixels, the mode and the path, so the caller may draw on or
    // destroy the surface straight away.
    s_writing->m_queue.add(
        [picture, colours = s_writing->m_colours, path] { encodeAndWrite(*picture, colours, path); });
}

} // namespace assetgen
