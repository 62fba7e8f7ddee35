#include "engine/effects/AnimationFrame.h"

#include "engine/nodes/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits)
{
    auto* frame = new AnimationFrame();
    frame->autorelease();
    frame->setSpriteFrame(spriteFrame);
    frame->m_delayUnits = delayUnits;
    return frame;
}

AnimationFrame::~AnimationFrame()
{
    if (m_spriteFrame != nullptr) {
        m_spriteFrame->release();
    }
}

void AnimationFrame::setSpriteFrame(SpriteFrame* spriteFrame)
{
    if (spriteFrame != nullptr) {
        spriteFrame->retain();
    }
    if (m_spriteFrame != nullptr) {
        m_spriteFrame->release();
    }
    m_spriteFrame = spriteFrame;
}

AnimationFrame* AnimationFrame::clone() const
{
    return create(m_spriteFrame, m_delayUnits);
}

} // namespace engine
