#pragma once

#include "engine/ActionInterval.h"

namespace engine {

/// Rotates the node by an angle in degrees (clockwise positive).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

protected:
    float m_startAngle = 0.0f;
    float m_deltaAngle = 0.0f;
};

/// Rotates the node to an angle in degrees, the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;

protected:
    float m_endAngle = 0.0f;
};

} // namespace engine
