#include "engine/nodes/Image.h"

#include <climits>
#include <utility>

// The one translation unit that compiles stb_image.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine {

void Image::clear()
{
    m_width = 0;
    m_height = 0;
    m_data.clear();
}

bool Image::takeDecoded(unsigned char* pixels, int width, int height)
{
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        m_error = reason ? reason : "unknown error";
        return false;
    }
    m_width = width;
    m_height = height;
    m_data.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    m_error.clear();
    return true;
}

bool Image::initWithImageFile(const std::string& fullPath)
{
    clear();
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(fullPath.c_str(), &width, &height, &channels, 4);
    return takeDecoded(pixels, width, height);
}

bool Image::readFileSize(const std::string& fullPath, int& width, int& height, std::string& error)
{
    int channels = 0;
    if (stbi_info(fullPath.c_str(), &width, &height, &channels) == 0 || width <= 0 || height <= 0) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unknown error";
        width = 0;
        height = 0;
        return false;
    }
    error.clear();
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length)
{
    clear();
    if (data == nullptr || length == 0 || length > static_cast<std::size_t>(INT_MAX)) {
        m_error = "no data";
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(length), &width, &height, &channels, 4);
    return takeDecoded(pixels, width, height);
}

std::vector<std::uint8_t> Image::releaseData()
{
    std::vector<std::uint8_t> data = std::move(m_data);
    clear();
    return data;
}

bool Image::initWithRawData(std::vector<std::uint8_t> rgba, int width, int height)
{
    clear();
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
