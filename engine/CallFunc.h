#pragma once

#include "engine/ActionInstant.h"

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

} // namespace engine
