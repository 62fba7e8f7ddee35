#pragma once

#include "engine/ActionInterval.h"
#include "engine/Vec2.h"

namespace engine {

/// Moves the node by a vector in a number of parabolic jumps of the given height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;

protected:
    Vec2 m_delta;
    Vec2 m_startPosition;
    float m_height = 0.0f;
    int m_jumps = 1;
};

/// Jumps the node to a position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;

protected:
    Vec2 m_endPosition;
};

} // namespace engine
