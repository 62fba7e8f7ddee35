#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

#include <cstdarg>
#include <vector>

namespace engine {

/// The actions of a `create(a, b, ..., nullptr)` list: `first`, then the rest up to the null one. The caller
/// owns `rest` (va_start before, va_end after).
Vector<FiniteTimeAction*> collectActions(FiniteTimeAction* first, va_list rest);

/// A clone of every action, in order.
Vector<FiniteTimeAction*> cloneActions(const Vector<FiniteTimeAction*>& actions);

/// Runs actions one after the other. Time left over by one action in a frame goes to
/// the next, so a chain ends after the sum of the durations whatever the frame length.
class Sequence : public ActionInterval {
public:
    /// The list ends with nullptr: Sequence::create(a, b, nullptr).
    static Sequence* create(FiniteTimeAction* action1, ...);
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

protected:
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);
    /// From `first` and the rest of a null-ended list, without a list in between.
    bool initWithList(FiniteTimeAction* first, va_list rest);
    void append(FiniteTimeAction* action);

    /// An action and when it starts; kept in recycled memory, as a sequence is often made per move.
    struct Step {
        RefPtr<FiniteTimeAction> action;
        float start;
    };
    std::vector<Step, RecycledAllocator<Step>> m_steps;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

/// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    /// The list ends with nullptr.
    static Spawn* create(FiniteTimeAction* action1, ...);
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

protected:
    bool initWithActions(const Vector<FiniteTimeAction*>& actions);

    Vector<FiniteTimeAction*> m_actions;
    std::vector<char> m_started;
    std::vector<char> m_finished;
};

/// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

protected:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times = 1;
    unsigned int m_count = 0;
    bool m_innerStarted = false;
};

/// Runs an action again and again until it is stopped.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
