#pragma once

#include "engine/core/RecycledMemory.h"
#include "engine/core/Ref.h"

#include <cstddef>

namespace engine {

class Node;

/// Base of every action. An action is started on a target by Node::runAction and
/// stepped by the action manager until isDone(); each carries a tag.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Actions are made and dropped every few frames (a flight leg, a turn): their memory is recycled.
    static void* operator new(std::size_t size) { return recycledAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { recycledFree(block, size); }

    /// A fresh copy that can run on another node.
    virtual Action* clone() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    /// Called when the action ends or is removed; clears the target.
    virtual void stop();
    /// Advances by the frame time.
    virtual void step(float dt);
    /// Applies progress t in 0..1.
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

/// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    FiniteTimeAction() = default;

    float m_duration = 0.0f;
};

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

/// An action spread over its duration. Every step adds the frame time (also the first),
/// so an action of d seconds started before a frame is done after frames totalling d.
/// Subclasses implement update(t) and clone(); Animate and the like derive from here.
class ActionInterval : public FiniteTimeAction {
public:
    /// Time within which a nearly finished action counts as finished: frame times summed from
    /// floats drift a little, and 0.1 ms is far below any frame.
    static constexpr float kTimeEpsilon = 1e-4f;

    bool initWithDuration(float duration);
    /// The body of a `create()`: `action`, just made with `new`, gets its duration and is auto-released.
    template <class T>
    static T* withDuration(T* action, float duration)
    {
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }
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
