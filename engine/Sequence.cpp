#include "engine/Sequence.h"

#include "engine/ActionList.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    const Vector<FiniteTimeAction*> actions = collectActions(action1, args);
    va_end(args);
    return create(actions);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new Sequence();
    sequence->initWithActions(actions);
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(first, second, nullptr);
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    m_actions = actions;
    m_starts.clear();
    float total = 0.0f;
    for (FiniteTimeAction* action : m_actions) {
        m_starts.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    if (m_currentStarted && m_current < m_actions.size())
        m_actions.at(m_current)->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    float now = t >= 1.0f ? m_duration : t * m_duration;
    while (m_target && m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions.at(m_current);
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        float start = m_starts[m_current];
        float duration = action->getDuration();
        if (t >= 1.0f || now + TIME_EPSILON >= start + duration) {
            action->update(1.0f);
            // The call may have stopped this sequence (its node was cleaned up).
            if (!m_target)
                return;
            action->stop();
            m_currentStarted = false;
            ++m_current;
        } else {
            action->update(duration > 0.0f ? std::clamp((now - start) / duration, 0.0f, 1.0f) : 1.0f);
            return;
        }
    }
}

Sequence* Sequence::clone() const
{
    return create(cloneActions(m_actions));
}

} // namespace engine
