#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/nodes/SpriteFrame.h"

namespace engine {

/// One frame of a frame animation: the picture and how many delay units it lasts.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);

    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    void setSpriteFrame(SpriteFrame* spriteFrame) { m_spriteFrame = spriteFrame; }
    float getDelayUnits() const { return m_delayUnits; }
    void setDelayUnits(float delayUnits) { m_delayUnits = delayUnits; }

    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;

    RefPtr<SpriteFrame> m_spriteFrame;
    float m_delayUnits{1.0f};
};

} // namespace engine
