// The page's picture decoder: the engine's own Image decode, built alone for a Web Worker (picture-decoder.js),
// so the page turns downloaded pictures into RGBA off the game's thread. One picture at a time.

#include "engine/nodes/Image.h"

#include <emscripten.h>

namespace {

engine::Image s_picture;

} // namespace

extern "C" {

/// Decodes `length` bytes of an encoded picture; its RGBA pixels (rows top to bottom), or null with the reason
/// in pondlight_decode_error(). The pixels stay until the next call or pondlight_decode_forget().
EMSCRIPTEN_KEEPALIVE const unsigned char* pondlight_decode(const unsigned char* data, int length)
{
    if (!s_picture.initWithImageData(data, length > 0 ? static_cast<std::size_t>(length) : 0))
        return nullptr;
    return s_picture.getData().data();
}

EMSCRIPTEN_KEEPALIVE int pondlight_decoded_width()
{
    return s_picture.getWidth();
}

EMSCRIPTEN_KEEPALIVE int pondlight_decoded_height()
{
    return s_picture.getHeight();
}

EMSCRIPTEN_KEEPALIVE const char* pondlight_decode_error()
{
    return s_picture.getError().c_str();
}

/// Frees the pixels of the last picture.
EMSCRIPTEN_KEEPALIVE void pondlight_decode_forget()
{
    s_picture.releaseData();
}

} // extern "C"
