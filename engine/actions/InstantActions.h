#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// Calls a function once, when it is stepped.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    void update(float t) override;
    CallFunc* clone() const override;

protected:
    explicit CallFunc(std::function<void()> func) : m_function(std::move(func)) {}

    std::function<void()> m_function;
};

/// Calls a function with the action's node once, when it is stepped.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    void update(float t) override;
    CallFuncN* clone() const override;

protected:
    explicit CallFuncN(std::function<void(Node*)> func) : m_function(std::move(func)) {}

    std::function<void(Node*)> m_function;
};

} // namespace engine
