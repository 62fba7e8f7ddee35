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

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector)
{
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
    auto func = m_function;
    if (func)
        func(m_target);
}

CallFuncN* CallFuncN::clone() const { return create(m_function); }

namespace {
template <class T>
T* make()
{
    auto* action = new T();
    action->autorelease();
    return action;
}
} // namespace

Show* Show::create() { return make<Show>(); }
void Show::update(float)
{
    if (m_target)
        m_target->setVisible(true);
}

Hide* Hide::create() { return make<Hide>(); }
void Hide::update(float)
{
    if (m_target)
        m_target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }
void ToggleVisibility::update(float)
{
    if (m_target)
        m_target->setVisible(!m_target->isVisible());
}

Place* Place::create(const Vec2& position)
{
    auto* action = make<Place>();
    action->m_position = position;
    return action;
}
void Place::update(float)
{
    if (m_target)
        m_target->setPosition(m_position);
}

RemoveSelf* RemoveSelf::create() { return make<RemoveSelf>(); }
void RemoveSelf::update(float)
{
    if (m_target)
        m_target->removeFromParent();
}

} // namespace engine
