/*
 * Runs actions one after another on a shared time line. append() retains each action and gives it
 * a start time, the sum of the durations before it. update() turns progress into a time and walks
 * on from m_current, completing steps whose end has passed and giving the running one its own
 * fraction. A step is started only when reached, so it reads the node state left by the steps
 * before it.
 */
#include "engine/Sequence.h"

#include "engine/ActionList.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    auto* sequence = new Sequence();
    va_list args;
    va_start(args, action1);
    sequence->initWithList(action1, args);
    va_end(args);
    sequence->autorelease();
    return sequence;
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

Sequence::~Sequence()
{
    for (const Step& step : m_steps)
        step.action->release();
}

void Sequence::append(FiniteTimeAction* action)
{
    // Durations of 1, 0 and 2 give starts of 0, 1 and 1, and a total of 3.
    const float start = m_steps.empty() ? 0.0f : m_steps.back().start + m_steps.back().action->getDuration();
    action->retain();
    m_steps.push_back({action, start});
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    m_steps.reserve(actions.size());
    for (FiniteTimeAction* action : actions)
        append(action);
    return initWithDuration(m_steps.empty() ? 0.0f : m_steps.back().start + m_steps.back().action->getDuration());
}

bool Sequence::initWithList(FiniteTimeAction* first, va_list rest)
{
    // Two passes over a copy of the list: the steps are sized once.
    va_list counting;
    // A walked va_list cannot be rewound, so counting needs its own copy.
    va_copy(counting, rest);
    size_t count = 0;
    for (FiniteTimeAction* action = first; action != nullptr; action = va_arg(counting, FiniteTimeAction*))
        ++count;
    va_end(counting);
    m_steps.reserve(count);
    for (FiniteTimeAction* action = first; action != nullptr; action = va_arg(rest, FiniteTimeAction*))
        append(action);
    return initWithDuration(m_steps.empty() ? 0.0f : m_steps.back().start + m_steps.back().action->getDuration());
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Going back to the first step lets Repeat run the same sequence again.
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    // Only the current step can be running, as finished ones were stopped in update().
    if (m_currentStarted && m_current < m_steps.size())
        m_steps[m_current].action->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    float now = t >= 1.0f ? m_duration : t * m_duration;
    while (m_target && m_current < m_steps.size()) {
        FiniteTimeAction* action = m_steps[m_current].action;
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        float start = m_steps[m_current].start;
        float duration = action->getDuration();
        // The loop lets one frame finish several steps. With durations 1, 0 and 2, now = 1.5
        // completes the first two and updates the third at 0.25.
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
    Vector<FiniteTimeAction*> actions;
    for (const Step& step : m_steps)
        actions.pushBack(step.action);
    // Steps hold the state of a run, so sharing them would let two sequences disturb each other.
    return create(cloneActions(actions));
}

} // namespace engine
