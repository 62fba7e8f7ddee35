#pragma once

#include "engine/ActionInterval.h"

namespace engine {

/// Scales the node to a uniform or a per-axis scale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float m_startX = 1.0f, m_startY = 1.0f;
    float m_endX = 1.0f, m_endY = 1.0f;
    float m_deltaX = 0.0f, m_deltaY = 0.0f;
};

/// Multiplies the node's scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
};

} // namespace engine
