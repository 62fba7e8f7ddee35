#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Vec2.h"

#include <functional>

namespace engine {

/// Calls a function once, when it is stepped.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    /// Member-function form: target->*selector().
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    void update(float t) override;
    CallFunc* clone() const override;

protected:
    std::function<void()> m_function;
};

/// Calls a function with the action's node once, when it is stepped.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    void update(float t) override;
    CallFuncN* clone() const override;

protected:
    std::function<void(Node*)> m_function;
};

/// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override { return create(); }
};

/// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override { return create(); }
};

/// Flips the node's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
};

/// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override { return create(m_position); }

private:
    Vec2 m_position;
};

/// Removes the node from its parent (with cleanup, which ends this action too).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override { return create(); }
};

} // namespace engine
