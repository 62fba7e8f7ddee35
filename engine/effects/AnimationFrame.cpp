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

AnimationFrame* AnimationFrame::clone() const
{
    return create(m_spriteFrame, m_delayUnits);
}

} // namespace engine
