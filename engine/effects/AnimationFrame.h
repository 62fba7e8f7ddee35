#pragma once

#include "engine/core/Ref.h"

namespace engine {

class SpriteFrame;

/// One frame of a frame animation: the picture and how many delay units it lasts.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    void setSpriteFrame(SpriteFrame* spriteFrame);
    float getDelayUnits() const { return m_delayUnits; }
    void setDelayUnits(float delayUnits) { m_delayUnits = delayUnits; }

    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;

    SpriteFrame* m_spriteFrame{nullptr}; // retained
    float m_delayUnits{1.0f};
};

} // namespace engine
