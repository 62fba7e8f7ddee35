#pragma once

#include "engine/ActionInterval.h"
#include "engine/Vector.h"

#include <vector>

namespace engine {

/// Runs actions one after the other. Time left over by one action in a frame goes to
/// the next, so a chain ends after the sum of the durations whatever the frame length.
class Sequence : public ActionInterval {
public:
    /// The list ends with nullptr: Sequence::create(a, b, nullptr).
    static Sequence* create(FiniteTimeAction* action1, ...);
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

protected:
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> m_actions;
    std::vector<float> m_starts;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
