/*
 * Plays several actions side by side on one target. Starting the group only resets a started and a
 * finished flag per action; update turns the group's progress into a time, starts each action on
 * its first pass, feeds it its own progress and stops it at its own end.
 */
#include "engine/Spawn.h"

#include "engine/ActionList.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

Spawn* Spawn::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    const Vector<FiniteTimeAction*> actions = collectActions(action1, args);
    va_end(args);
    return create(actions);
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new Spawn();
    spawn->initWithActions(actions);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(first, second, nullptr);
}

bool Spawn::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    m_actions = actions;
    float longest = 0.0f;
    for (FiniteTimeAction* action : m_actions)
        longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_started.assign(m_actions.size(), 0);
    m_finished.assign(m_actions.size(), 0);
}

void Spawn::stop()
{
    // The flags get their size in startWithTarget, so a stop before the first start finds none and
    // touches no action.
    for (size_t i = 0; i < m_actions.size() && i < m_started.size(); ++i)
        if (m_started[i] && !m_finished[i])
            m_actions.at(i)->stop();
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    float now = t >= 1.0f ? m_duration : t * m_duration;
    for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i])
            continue;
        FiniteTimeAction* action = m_actions.at(i);
        if (!m_started[i]) {
            action->startWithTarget(m_target);
            m_started[i] = 1;
        }
        float duration = action->getDuration();
        // With durations 1 and 2, t = 0.75 gives now = 1.5: the first action ends with progress 1,
        // the second gets 0.75.
        bool ends = t >= 1.0f || now + TIME_EPSILON >= duration;
        action->update(ends || duration <= 0.0f ? 1.0f : std::clamp(now / duration, 0.0f, 1.0f));
        // No target means the group was stopped from inside the call, and stop() has then already
        // stopped this action.
        if (!m_target)
            return;
        if (ends) {
            action->stop();
            m_finished[i] = 1;
        }
    }
}

Spawn* Spawn::clone() const
{
    return create(cloneActions(m_actions));
}

} // namespace engine
