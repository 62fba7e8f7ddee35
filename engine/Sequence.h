#pragma once

#include "engine/ActionInterval.h"
#include "engine/RecycledMemory.h"
#include "engine/Vector.h"

#include <cstdarg>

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
    ~Sequence() override;

protected:
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);
    /// From `first` and the rest of a null-ended list, without a list in between.
    bool initWithList(FiniteTimeAction* first, va_list rest);
    void append(FiniteTimeAction* action);

    /// An action (retained) and when it starts; kept in recycled memory, as a sequence is often made per move.
    struct Step {
        FiniteTimeAction* action;
        float start;
    };
    std::vector<Step, RecycledAllocator<Step>> m_steps;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
