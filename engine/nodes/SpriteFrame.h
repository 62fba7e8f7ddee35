#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/nodes/Texture2D.h"

#include <string>

namespace engine {

/// A rectangle of a picture (in the picture's pixels, origin at its top left) that a sprite shows; the sprite
/// shows it at its size in points (pixels divided by the picture's content scale). The rectangle
/// may reach outside the picture; a renderer clips. A rotated frame's rectangle has its unrotated size and
/// covers height x width pixels of the picture, turned by 90 degrees.
/// A frame without a picture is the empty picture: it shows nothing and has size 0.
class SpriteFrame : public Ref {
public:
    /// The rectangle of a picture file, in points of the picture (pixels of a one-pixel-a-point picture); an
    /// empty frame (one log line) when the file is missing.
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    /// A frame of a sheet, everything in the picture's pixels: `offset` moves the trimmed rectangle inside the
    /// untrimmed `originalSize`.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    /// The empty picture.
    static SpriteFrame* createEmpty();

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect);
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    /// The untrimmed size in pixels: what a sprite showing this frame takes as content size, in points.
    const Size& getOriginalSize() const { return m_originalSize; }
    bool isEmpty() const { return m_texture == nullptr; }

    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated{false};
    Vec2 m_offset;
    Size m_originalSize;
};

} // namespace engine
