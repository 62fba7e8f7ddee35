/*
 * Wraps a callable as an instant action: the selector forms build a lambda and go through the
 * std::function create(), and update() makes the call.
 */
#include "engine/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> func)
{
    auto* action = new CallFunc();
    action->m_function = std::move(func);
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector)
{
    // The lambda holds a bare pointer and does not retain target, so target must outlive the
    // action.
    return create([target, selector]() { (target->*selector)(); });
}

void CallFunc::update(float)
{
    // Copy: the call may remove the node, which releases this action.
    auto func = m_function;
    if (func)
        func();
}

CallFunc* CallFunc::clone() const { return create(m_function); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> func)
{
    auto* action = new CallFuncN();
    action->m_function = std::move(func);
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector)
{
    return create([target, selector](Node* node) { (target->*selector)(node); });
}

void CallFuncN::update(float)
{
    // Copied because the call may destroy this action along with m_function.
    auto func = m_function;
    if (func)
        func(m_target);
}

CallFuncN* CallFuncN::clone() const { return create(m_function); }

} // namespace engine
