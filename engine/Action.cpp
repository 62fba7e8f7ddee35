/*
 * Base behaviour of an action: done from the start, stepping does nothing, stop clears only
 * m_target.
 */
#include "engine/Action.h"

namespace engine {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target)
{
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
