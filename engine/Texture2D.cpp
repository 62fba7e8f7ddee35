/*
 * Fills a texture from a decoded image, by copy or by taking the pixels over, and raises the
 * version on success.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

bool Texture2D::initWithImage(const Image& image)
{
    // Refused before any member changes, so the texture keeps its earlier picture and version.
    if (image.isEmpty()) {
        return false;
    }
    m_width = image.getWidth();
    m_height = image.getHeight();
    m_pixels = image.getData();
    ++m_version;
    return true;
}

bool Texture2D::initWithImage(Image&& image)
{
    if (image.isEmpty()) {
        return false;
    }
    m_width = image.getWidth();
    m_height = image.getHeight();
    m_pixels = image.releaseData();
    ++m_version;
    return true;
}

Size Texture2D::getContentSize() const
{
    return Size(static_cast<float>(m_width), static_cast<float>(m_height));
}

} // namespace engine
