/*
 * Turns a decoded picture into lossless WebP bytes in memory and, for files, wraps that between
 * the engine's decoder and a binary write. libwebp hands its output piece by piece to a callback,
 * which appends it to the vector that is returned. An empty vector is the sign of failure
 * throughout, and the reason travels in `error`, to which the file step adds the path concerned.
 */
#include "WebpTwin.h"

#include <webp/encode.h>

#include <fstream>

namespace webptwin {
namespace {

int collect(const std::uint8_t* data, std::size_t size, const WebPPicture* picture)
{
    // `custom_ptr` is the vector set up in encode(), which outlives the WebPEncode call.
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(picture->custom_ptr);
    bytes->insert(bytes->end(), data, data + size);
    // Nonzero tells libwebp to go on; zero would abort the encoding.
    return 1;
}

} // namespace

std::vector<std::uint8_t> encode(const engine::Image& picture, std::string& error)
{
    std::vector<std::uint8_t> bytes;
    WebPConfig config;
    if (picture.isEmpty() || !WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, Effort)) {
        error = picture.isEmpty() ? "no pixels" : "libwebp refused its settings";
        return bytes;
    }
    // The colour under clear pixels stays too: the decoded bytes are the PNG's, bit for bit.
    config.exact = 1;
    // A second thread tries the other candidate encodings at the same time; the result does not depend on it.
    config.thread_level = 1;
    WebPPicture webp;
    if (!WebPPictureInit(&webp)) {
        error = "libwebp version mismatch";
        return bytes;
    }
    // Lossless coding works on ARGB; without this flag the import would convert to YUV and lose
    // colour. It and the size must be set before the import, which allocates by them.
    webp.use_argb = 1;
    webp.width = picture.getWidth();
    webp.height = picture.getHeight();
    webp.writer = collect;
    webp.custom_ptr = &bytes;
    // The stride is in bytes, four per RGBA pixel: a width of 100 gives 400.
    const bool done =
        WebPPictureImportRGBA(&webp, picture.getData().data(), picture.getWidth() * 4) && WebPEncode(&config, &webp);
    // Pieces may have arrived before the failure, so they are dropped to keep empty meaning
    // failed.
    if (!done) {
        error = "libwebp failed with code " + std::to_string(static_cast<int>(webp.error_code));
        bytes.clear();
    }
    // Frees the pixels the import allocated, after success and failure alike; `bytes` is not
    // libwebp's and stays.
    WebPPictureFree(&webp);
    return bytes;
}

bool convertFile(const std::string& source, const std::string& target, std::string& error)
{
    engine::Image picture;
    if (!picture.initWithImageFile(source)) {
        error = source + ": " + picture.getError();
        return false;
    }
    const std::vector<std::uint8_t> bytes = encode(picture, error);
    if (bytes.empty()) {
        error = source + ": " + error;
        return false;
    }
    // Opened only once encoding has succeeded, so a bad source leaves an existing target as it
    // was.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes out buffered bytes before the check, which also catches a failed open or
    // write.
    if (!file.flush()) {
        error = target + ": cannot write the file";
        return false;
    }
    return true;
}

} // namespace webptwin
