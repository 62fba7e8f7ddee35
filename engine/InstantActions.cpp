/*
 * Provides one-shot node changes, applied in update() whatever the value of t and skipped without
 * a target.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

namespace {
// The object is autoreleased, so a caller that keeps it must retain it.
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
    // The state is read when the action runs, so two toggles in a row cancel out.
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
    // Removing the node may release this action, so no member may be touched after this call.
    if (m_target)
        m_target->removeFromParent();
}

} // namespace engine
