/*
 * Recognises, measures and decodes WebP pictures held in memory, through libwebp. decode starts
 * with readSize, so data whose headers are refused never reaches the pixel decoder. Failures come
 * back as false with a text in error, which a success empties.
 */
#include "engine/nodes/WebpPicture.h"

#include <webp/decode.h>

#include <cstring>

namespace engine::webp {
namespace {

// The texts are string literals, so the pointer stays valid for good; a status outside the listed
// ones falls through to the last return.
const char* describe(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OK:
        return "no error";
    case VP8_STATUS_OUT_OF_MEMORY:
        return "WebP: out of memory";
    case VP8_STATUS_INVALID_PARAM:
        return "WebP: invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR:
        return "WebP: corrupt data";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return "WebP: unsupported feature";
    case VP8_STATUS_SUSPENDED:
        return "WebP: decoding suspended";
    case VP8_STATUS_USER_ABORT:
        return "WebP: decoding aborted";
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return "WebP: file too short";
    }
    return "WebP: unknown error";
}

} // namespace

bool hasSignature(const unsigned char* data, std::size_t length)
{
    // The length is tested before the bytes are read: the second tag ends at byte 12, and bytes 4
    // to 7, the size, are not compared.
    return data != nullptr && length >= 12 && std::memcmp(data, "RIFF", 4) == 0 &&
           std::memcmp(data + 8, "WEBP", 4) == 0;
}

bool readSize(const unsigned char* data, std::size_t length, int& width, int& height, std::string& error)
{
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(data, length, &features);
    // The features are looked at only when the status is OK. On failure width and height keep the
    // caller's values.
    if (status != VP8_STATUS_OK || features.has_animation) {
        error = status != VP8_STATUS_OK ? describe(status) : "WebP: animated pictures are not supported";
        return false;
    }
    width = features.width;
    height = features.height;
    error.clear();
    return true;
}

bool decode(const unsigned char* data, std::size_t length, std::vector<std::uint8_t>& rgba, int& width, int& height,
            std::string& error)
{
    if (!readSize(data, length, width, height, error)) {
        return false;
    }
    // Widened before multiplying, so the product is not computed in int: 100 x 50 gives a stride
    // of 400 and 20000 bytes.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    rgba.resize(stride * static_cast<std::size_t>(height));
    // Straight into the picture's own buffer: no second copy of a big sheet.
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.output.colorspace = MODE_RGBA;
    // Marks the pixels as the caller's memory, so WebPFreeDecBuffer below leaves the vector's
    // storage alone.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = rgba.data();
    config.output.u.RGBA.stride = static_cast<int>(stride);
    config.output.u.RGBA.size = rgba.size();
    const VP8StatusCode status = WebPDecode(data, length, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        error = describe(status);
        // readSize has already filled in the size, so it is taken back together with the partly
        // written pixels.
        rgba.clear();
        width = 0;
        height = 0;
        return false;
    }
    error.clear();
    return true;
}

} // namespace engine::webp
