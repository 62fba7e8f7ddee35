/*
 * Turns frame times into progress: step() adds dt to the elapsed time and passes update() a
 * fraction from 0 to 1.
 */
#include "engine/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(duration, 0.0f);
    m_elapsed = 0.0;
    return true;
}

bool ActionInterval::isDone() const { return m_elapsed + TIME_EPSILON >= m_duration; }

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    // Testing isDone() first gives an action of duration 0 t = 1 instead of a division by zero.
    float t = isDone() ? 1.0f : std::clamp(static_cast<float>(m_elapsed / m_duration), 0.0f, 1.0f);
    update(t);
}

} // namespace engine
