#include "engine/actions/InstantActions.h"
#include "engine/nodes/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> func)
{
    auto* action = new CallFunc();
    action->m_function = std::move(func);
    action->autorelease();
    return action;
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

void CallFuncN::update(float)
{
    auto func = m_function;
    if (func)
        func(m_target);
}

CallFuncN* CallFuncN::clone() const { return create(m_function); }

} // namespace engine
