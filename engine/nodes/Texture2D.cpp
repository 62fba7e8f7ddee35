#include "engine/nodes/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/nodes/Image.h"

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

bool Texture2D::initWithImage(const Image& image)
{
    return initWithImage(Image(image));
}

bool Texture2D::initWithImage(Image&& image)
{
    if (image.isEmpty()) {
        return false;
    }
    m_width = image.getWidth();
    m_height = image.getHeight();
    m_pixels = image.releaseData();
    m_fromFile = false;
    ++m_version;
    return true;
}

bool Texture2D::initWithFile(const std::string& fullPath, std::string& error)
{
    int width = 0;
    int height = 0;
    if (!Image::readFileSize(fullPath, width, height, error)) {
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.clear();
    m_path = fullPath;
    m_fromFile = true;
    ++m_version;
    return true;
}

const std::vector<std::uint8_t>& Texture2D::getPixels() const
{
    if (!m_fromFile || !m_pixels.empty()) {
        return m_pixels;
    }
    Image image;
    if (!image.initWithImageFile(m_path)) {
        log("Cannot decode picture \"%s\": %s", m_path.c_str(), image.getError().c_str());
        return m_pixels;
    }
    if (image.getWidth() != m_width || image.getHeight() != m_height) {
        log("Picture \"%s\" changed its size since it was loaded", m_path.c_str());
        return m_pixels;
    }
    m_pixels = image.releaseData();
    // The decoder's scratch buffer was as big as the picture; give its pages back rather than keep a hole that size.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return m_pixels;
}

void Texture2D::releasePixels()
{
    if (m_fromFile) {
        std::vector<std::uint8_t>().swap(m_pixels);
    }
}

namespace {
float pointsOf(int pixels, float scale)
{
    const float points = static_cast<float>(pixels) / scale;
    // A whole scale keeps every pixel count as it divides: at 2x an odd one is a half point more.
    return scale == std::floor(scale) ? points : std::floor(points);
}
} // namespace

Size Texture2D::getContentSize() const
{
    return Size(pointsOf(m_width, m_contentScale), pointsOf(m_height, m_contentScale));
}

Size Texture2D::getContentSizeInPixels() const
{
    return Size(static_cast<float>(m_width), static_cast<float>(m_height));
}

} // namespace engine
