#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

/// A picture: its pixel size and RGBA pixels (rows top to bottom), kept for a renderer.
/// Its content scale is the pixels it has for a point (1, or 2 for a picture of a denser set), and its content
/// size, in points, its pixel size divided by that. A picture of a file knows its size
/// from the file's header and decodes its pixels only when they are first asked for (only a renderer needs
/// them); once the renderer holds its own copy it may drop the engine's, which is decoded again if asked for.
class Texture2D : public Ref {
public:
    Texture2D() = default;

    /// Takes the pixels of a decoded picture; false for an empty one.
    bool initWithImage(const Image& image);
    /// The same, taking the pixels over instead of copying them.
    bool initWithImage(Image&& image);
    /// The picture of a file (full path), by its header alone; false, with the reason, when the header is not
    /// a picture's.
    bool initWithFile(const std::string& fullPath, std::string& error);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    /// In points: the pixels over the content scale, rounded down to whole points where a picture drawn at a
    /// fractional scale (1.5) was rounded up to whole pixels.
    Size getContentSize() const;
    Size getContentSizeInPixels() const;
    float getContentScale() const { return m_contentScale; }
    void setContentScale(float scale) { m_contentScale = scale > 0.0f ? scale : 1.0f; }
    /// The pixels, decoded from the file on the first call after loading or dropping them; empty (with one log
    /// line) when the file cannot be decoded.
    const std::vector<std::uint8_t>& getPixels() const;
    /// Whether the pixels are in memory now.
    bool hasPixelsInMemory() const { return !m_pixels.empty(); }
    /// Frees the pixels of a picture that can decode them again from its file (a renderer keeps its own copy);
    /// pictures made in memory keep theirs.
    void releasePixels();

    /// The file the picture came from (full path), empty for pictures made in memory.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    /// Bumped whenever the pixels change, so a renderer can refresh its copy.
    unsigned getVersion() const { return m_version; }

private:
    int m_width{0};
    int m_height{0};
    float m_contentScale{1.0f};
    mutable std::vector<std::uint8_t> m_pixels;
    std::string m_path;
    bool m_fromFile{false}; // the pixels can be decoded again from m_path
    unsigned m_version{0};
};

} // namespace engine
