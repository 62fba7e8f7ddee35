#pragma once

#include "engine/core/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/SpriteFrame.h"

#include <string>

namespace engine {

/// A node showing a rectangle of a picture. A sprite whose picture is missing is valid and empty:
/// it has content size 0 and shows nothing. Anchor (0.5, 0.5).
///
/// Sizes are in points; a picture of a denser set has more pixels to a point (its content scale).
/// Drawing: the texture rectangle (pixels, origin top left) fills a box of its size in points centred on the
/// content centre moved by getOffsetPosition(); a rotated rectangle covers height x width pixels, turned by 90
/// degrees; flipped X / Y mirror the box about the content centre. Colour and opacity are the node's.
class Sprite : public Node {
public:
    /// An empty sprite (no picture yet).
    static Sprite* create();
    /// The whole picture of a file.
    static Sprite* create(const std::string& fileName);
    /// A rectangle (points of the picture, origin top left) of a picture file.
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A frame of a loaded sprite sheet, by name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    ~Sprite() override;

    /// Shows this frame; null or an empty frame makes the sprite empty. Content size follows the frame.
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows the sheet frame of this name; an unknown name (one log line) leaves the sprite unchanged.
    void setSpriteFrame(const std::string& frameName);
    /// The shown frame (made on demand from the texture and rectangle when set by texture).
    SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;

    /// Shows the whole picture of a file (empty when it is missing).
    void setTexture(const std::string& fileName);
    /// Changes the picture, keeping the rectangle (the whole picture if the sprite had none).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    /// The shown rectangle of the picture, in points of the picture, origin top left; also sets the content size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    /// The shown rectangle in the picture's pixels.
    const Rect& getTextureRect() const { return m_rect; }
    /// The picture's pixels a point (1 without a picture).
    float getContentScale() const;
    bool isTextureRectRotated() const { return m_rectRotated; }
    /// Where the shown rectangle's centre lies relative to the content centre (trimmed sheet frames).
    const Vec2& getOffsetPosition() const { return m_offset; }

    void setFlippedX(bool flippedX) { m_flippedX = flippedX; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flippedY) { m_flippedY = flippedY; }
    bool isFlippedY() const { return m_flippedY; }

    /// Whether there is anything to draw.
    bool hasPicture() const { return m_texture != nullptr && m_rect.size.width > 0 && m_rect.size.height > 0; }

protected:
    Sprite();
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    void replaceTexture(Texture2D* texture);
    /// Shows a rectangle given in the picture's pixels, with its untrimmed size and offset in pixels too.
    void showPixels(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& offset);

    RefPtr<Texture2D> m_texture;
    RefPtr<SpriteFrame> m_spriteFrame; // the frame last set, if it still matches
    Rect m_rect;
    bool m_rectRotated{false};
    Vec2 m_offset;
    bool m_flippedX{false};
    bool m_flippedY{false};
};

} // namespace engine
