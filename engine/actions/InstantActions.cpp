/*
 * Runs a stored callback when the action is updated; an empty function is skipped, since calling
 * it would throw.
 */
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> func)
{
    return autoreleased(new CallFunc(std::move(func)));
}

void CallFunc::update(float)
{
    // Copy: the call may remove the node, which releases this action.
    auto func = m_function;
    if (func)
        func();
}

CallFunc* CallFunc::clone() const
{
    return create(m_function);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> func)
{
    return autoreleased(new CallFuncN(std::move(func)));
}

void CallFuncN::update(float)
{
    // The node is read before the call begins, so the function is the one member that needs
    // copying.
    auto func = m_function;
    if (func)
        func(m_target);
}

CallFuncN* CallFuncN::clone() const
{
    return create(m_function);
}

} // namespace engine
