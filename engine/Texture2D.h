#pragma once

#include "engine/Ref.h"
#include "engine/Rect.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

/// A picture in memory: its pixel size and RGBA pixels (rows top to bottom), kept for a renderer.
/// One point is one pixel, so the content size equals the pixel size.
class Texture2D : public Ref {
public:
    Texture2D() = default;

    /// Takes the pixels of a decoded picture; false for an empty one.
    bool initWithImage(const Image& image);
    /// The same, taking the pixels over instead of copying them.
    bool initWithImage(Image&& image);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return getContentSize(); }
    const std::vector<std::uint8_t>& getPixels() const { return m_pixels; }

    /// The file the picture came from (full path), empty for pictures made in memory.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    /// Bumped whenever the pixels change, so a renderer can refresh its copy.
    unsigned getVersion() const { return m_version; }

private:
    int m_width{0};
    int m_height{0};
    std::vector<std::uint8_t> m_pixels;
    std::string m_path;
    unsigned m_version{0};
};

} // namespace engine
