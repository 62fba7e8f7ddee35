#pragma once

#include "engine/Action.h"

namespace engine {

/// An action spread over its duration. Every step adds the frame time (also the first),
/// so an action of d seconds started before a frame is done after frames totalling d.
/// Subclasses implement update(t) and clone(); Animate and the like derive from here.
class ActionInterval : public FiniteTimeAction {
public:
    /// Time within which a nearly finished action counts as finished: frame times summed from
    /// floats drift a little, and 0.1 ms is far below any frame.
    static constexpr float TIME_EPSILON = 1e-4f;

    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }
    ActionInterval* clone() const override = 0;

protected:
    ActionInterval() = default;

    double m_elapsed = 0.0; // double: long actions sum many frame times
};

} // namespace engine
