/*
 * Turns PNG or WebP bytes, or raw RGBA, into a picture with 4 bytes per pixel. Loading from a file
 * reads it whole and passes the bytes to the in-memory decoder, which picks the codec by
 * signature. Each init call clears the old picture first, but clear() leaves m_error alone, so the
 * paths set or reset it themselves. readFileSize() touches no instance and reports through its
 * arguments.
 */
#include "engine/nodes/Image.h"

#include "engine/nodes/WebpPicture.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <utility>

// The one translation unit that compiles stb_image, for PNG alone: the game's pictures are PNG (or WebP, below),
// and every other format would only weigh on the browser's download.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {
namespace {

// Enough of a WebP file's start for its size: the RIFF head and the first chunk's.
constexpr std::size_t WebpHeaderBytes = 64;

// A limit of 0 reads the whole file, any other value at most that many bytes. A shorter file is no
// failure: with a limit of 64, a 40-byte file gives 40 bytes, because gcount() trims the buffer
// and only bad() counts as an error.
bool readBytes(const std::string& fullPath, std::size_t limit, std::vector<unsigned char>& bytes)
{
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) {
        return false;
    }
    if (limit == 0) {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } else {
        bytes.resize(limit);
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    return !file.bad();
}

const char* stbReason()
{
    // The reason is null when no failure has been recorded, and a std::string must not be built
    // from null.
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

} // namespace

void Image::clear()
{
    m_width = 0;
    m_height = 0;
    m_data.clear();
}

bool Image::takeDecoded(unsigned char* pixels, int width, int height)
{
    if (pixels == nullptr) {
        m_error = stbReason();
        return false;
    }
    m_width = width;
    m_height = height;
    // Widened before multiplying, since the byte count can pass the range of int: 30000 x 30000 x
    // 4 is 3.6 billion.
    m_data.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    m_error.clear();
    return true;
}

bool Image::initWithImageFile(const std::string& fullPath)
{
    clear();
    std::vector<unsigned char> bytes;
    if (!readBytes(fullPath, 0, bytes)) {
        m_error = "cannot read the file";
        return false;
    }
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::readFileSize(const std::string& fullPath, int& width, int& height, std::string& error)
{
    width = 0;
    height = 0;
    std::vector<unsigned char> head;
    if (!readBytes(fullPath, WebpHeaderBytes, head)) {
        error = "cannot read the file";
        return false;
    }
    if (webp::hasSignature(head.data(), head.size())) {
        if (webp::readSize(head.data(), head.size(), width, height, error)) {
            return true;
        }
    } else {
        int channels = 0;
        // stb_image opens the file again by its path; the bytes in `head` serve only the WebP
        // branch.
        if (stbi_info(fullPath.c_str(), &width, &height, &channels) != 0 && width > 0 && height > 0) {
            error.clear();
            return true;
        }
        error = stbReason();
    }
    // A reader may have written a partial size before failing, so the outputs are zeroed again.
    width = 0;
    height = 0;
    return false;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length)
{
    clear();
    // stb_image takes the length as an int, so anything above INT_MAX is refused here before the
    // cast below could change it.
    if (data == nullptr || length == 0 || length > static_cast<std::size_t>(INT_MAX)) {
        m_error = "no data";
        return false;
    }
    // Told apart by their first bytes: the browser site carries WebP copies under the PNGs' own names.
    if (webp::hasSignature(data, length)) {
        return webp::decode(data, length, m_data, m_width, m_height, m_error);
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which is what the byte count in
    // takeDecoded() relies on. `channels` receives the file's own count and is not used.
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(length), &width, &height, &channels, 4);
    return takeDecoded(pixels, width, height);
}

std::vector<std::uint8_t> Image::releaseData()
{
    std::vector<std::uint8_t> data = std::move(m_data);
    // Resets the size as well, so the image is not left claiming dimensions without pixels.
    clear();
    return data;
}

bool Image::initWithRawData(std::vector<std::uint8_t> rgba, int width, int height)
{
    clear();
    // The signs are tested first, because a negative size would become huge in the cast. A 2 x 3
    // picture needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        m_error = "raw data does not match its size";
        return false;
    }
    m_width = width;
    m_height = height;
    m_data = std::move(rgba);
    m_error.clear();
    return true;
}

} // namespace engine
