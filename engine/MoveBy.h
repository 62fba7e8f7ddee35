#pragma once

#include "engine/ActionInterval.h"
#include "engine/Vec2.h"

namespace engine {

/// Moves the node by a vector over the duration.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;

protected:
    Vec2 m_delta;
    Vec2 m_startPosition;
};

/// Moves the node to a position over the duration.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;

protected:
    Vec2 m_endPosition;
};

} // namespace engine
