/*
 * Supplies the default life cycle of actions: start sets the target, step turns frame time into
 * progress for update, and stop clears the target. Instant actions are done after one step,
 * interval actions once their summed time reaches the duration.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

bool Action::isDone() const
{
    return true;
}

void Action::startWithTarget(Node* target)
{
    m_originalTarget = target;
    m_target = target;
}

void Action::stop()
{
    m_target = nullptr;
}

void Action::step(float)
{}

void Action::update(float)
{}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    m_done = true;
    update(1.0f);
}

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(duration, 0.0f);
    m_elapsed = 0.0;
    return true;
}

bool ActionInterval::isDone() const
{
    return m_elapsed + kTimeEpsilon >= m_duration;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    // Checking isDone() first keeps a duration of 0 away from the division; 0.5 s of 2 s gives
    // 0.25.
    float t = isDone() ? 1.0f : std::clamp(static_cast<float>(m_elapsed / m_duration), 0.0f, 1.0f);
    update(t);
}

} // namespace engine
