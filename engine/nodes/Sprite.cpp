/*
 * Shows a rectangle of a texture, or nothing at all. The factories make an empty sprite first and
 * fill it afterwards, so a missing image or frame still yields a sprite, with zero size. When
 * texture and rectangle both change, replaceTexture must come before showPixels, because the
 * texture supplies the scale between points and pixels. The rectangle is kept in pixels, the
 * offset and content size in points.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

namespace engine {

namespace {

/// The whole picture, in points.
Rect wholeRect(const Texture2D* texture)
{
    return texture ? Rect(Vec2(0.0f, 0.0f), texture->getContentSize()) : Rect(0.0f, 0.0f, 0.0f, 0.0f);
}

Rect scaled(const Rect& rect, float scale)
{
    return Rect(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale);
}

} // namespace

Sprite::Sprite()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() = default;

Sprite* Sprite::create()
{
    auto* sprite = new Sprite();
    sprite->autorelease();
    sprite->init();
    return sprite;
}

Sprite* Sprite::create(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return createWithTexture(texture, wholeRect(texture));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return createWithTexture(texture, texture ? rect : Rect(0.0f, 0.0f, 0.0f, 0.0f));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return createWithTexture(texture, wholeRect(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    auto* sprite = create();
    // The result is not needed: with a null texture the sprite is simply left empty.
    sprite->initWithTexture(texture, rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    replaceTexture(texture);
    setTextureRect(texture ? rect : Rect(0.0f, 0.0f, 0.0f, 0.0f));
    return texture != nullptr;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    setSpriteFrame(frame);
    return frame != nullptr && !frame->isEmpty();
}

void Sprite::replaceTexture(Texture2D* texture)
{
    m_texture = texture;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    m_spriteFrame = frame;
    if (frame == nullptr || frame->isEmpty()) {
        replaceTexture(nullptr);
        setTextureRect(Rect(0.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    replaceTexture(frame->getTexture());
    // The frame's values go in as pixels, so this bypasses setTextureRect, which would multiply
    // them by the content scale.
    showPixels(frame->getRect(), frame->isRotated(), frame->getOriginalSize(), frame->getOffset());
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // An unknown name leaves the present picture in place, whereas a null frame passed to the
    // other overload clears it.
    if (frame != nullptr) {
        setSpriteFrame(frame);
    }
}

SpriteFrame* Sprite::getSpriteFrame()
{
    // setTexture and setTextureRect do not update the stored frame, so it is checked on demand and
    // rebuilt if it no longer matches. Offset and size go back to pixels for that: at scale 2, an
    // offset of 3 points becomes 6.
    if (!isFrameDisplayed(m_spriteFrame)) {
        m_spriteFrame =
            m_texture ? SpriteFrame::createWithTexture(m_texture, m_rect, m_rectRotated, m_offset * getContentScale(),
                                                       getContentSize() * getContentScale())
                      : SpriteFrame::createEmpty();
    }
    return m_spriteFrame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    if (frame == nullptr) {
        return false;
    }
    if (frame->isEmpty()) {
        // An empty frame counts as shown when there is no texture.
        return m_texture == nullptr;
    }
    // Offset and original size take no part in the comparison.
    return frame->getTexture() == m_texture && frame->getRect().equals(m_rect) && frame->isRotated() == m_rectRotated;
}

void Sprite::setTexture(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    replaceTexture(texture);
    setTextureRect(wholeRect(texture));
}

void Sprite::setTexture(Texture2D* texture)
{
    // Must be read before the texture is replaced. A sprite that already had a picture keeps its
    // rectangle and size, so the new texture shows through the same area.
    const bool hadPicture = m_texture != nullptr;
    replaceTexture(texture);
    if (texture == nullptr) {
        setTextureRect(Rect(0.0f, 0.0f, 0.0f, 0.0f));
    } else if (!hadPicture) {
        setTextureRect(wholeRect(texture));
    }
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    const float scale = getContentScale();
    // At scale 2, a 50 by 20 point rectangle at (10, 10) becomes 100 by 40 pixels at (20, 20);
    // showPixels then divides the size back to 50 by 20 points.
    showPixels(scaled(rect, scale), rotated, untrimmedSize * scale, Vec2(0.0f, 0.0f));
}

void Sprite::showPixels(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& offset)
{
    const float scale = getContentScale();
    m_rect = rect;
    m_rectRotated = rotated;
    m_offset = offset / scale;
    setContentSize(untrimmedSize / scale);
}

float Sprite::getContentScale() const
{
    // The fallback of 1 keeps the divisions in showPixels valid for a sprite without a texture.
    return m_texture ? m_texture->getContentScale() : 1.0f;
}

} // namespace engine
