#pragma once

#include "engine/Action.h"

namespace engine {

/// An action of duration 0: takes effect on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() = default;

private:
    bool m_done = false;
};

} // namespace engine
