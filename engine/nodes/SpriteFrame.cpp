/*
 * Builds the frames that sprites show, storing rectangle, offset and original size in pixels
 * whatever unit the caller used. The factories that take a rectangle meet in the five-argument
 * createWithTexture, and a null texture leads to an empty frame.
 */
#include "engine/nodes/SpriteFrame.h"

#include "engine/nodes/Texture2D.h"
#include "engine/nodes/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithTexture(texture, rect) : createEmpty();
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    // Points become pixels here: at content scale 2 a rectangle (10, 20, 30, 40) is stored as (20,
    // 40, 60, 80). Without a texture the scale is never read.
    const float scale = texture ? texture->getContentScale() : 1.0f;
    const Rect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale);
    return createWithTexture(texture, pixels, false, Vec2(0.0f, 0.0f), pixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    frame->autorelease();
    if (texture == nullptr) {
        return frame;
    }
    frame->setTexture(texture);
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    return frame;
}

SpriteFrame* SpriteFrame::createEmpty()
{
    auto* frame = new SpriteFrame();
    frame->autorelease();
    return frame;
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    m_texture = texture;
}

void SpriteFrame::setRect(const Rect& rect)
{
    m_rect = rect;
    // The new rectangle, already in pixels, counts as untrimmed, so the content size follows it.
    m_originalSize = rect.size;
}

SpriteFrame* SpriteFrame::clone() const
{
    if (m_texture == nullptr) {
        return createEmpty();
    }
    // The copy refers to the same texture; no pixels are duplicated.
    return createWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
}

} // namespace engine
