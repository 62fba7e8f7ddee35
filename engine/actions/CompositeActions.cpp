/*
 * Builds actions out of other actions: one after the other, side by side, a number of times, or
 * without a set count. Sequence, Spawn and Repeat turn their overall progress back into a time,
 * start an inner action when it is first needed, pass it its own progress through update and stop
 * it at its end. RepeatForever instead passes frame time to the inner action's step. After each
 * inner update the target is checked, because a call-back may have stopped the whole composite.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

// Reads pointers until it meets nullptr, so the list must end with one; (a, b, nullptr) gives two
// actions. The caller owns `rest` and ends it.
Vector<FiniteTimeAction*> collectActions(FiniteTimeAction* first, va_list rest)
{
    Vector<FiniteTimeAction*> actions;
    for (FiniteTimeAction* action = first; action != nullptr; action = va_arg(rest, FiniteTimeAction*))
        actions.pushBack(action);
    return actions;
}

// An action holds its target and progress, so a composite's copy needs its own inner actions to
// run on another node.
Vector<FiniteTimeAction*> cloneActions(const Vector<FiniteTimeAction*>& actions)
{
    Vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions)
        copies.pushBack(action->clone());
    return copies;
}

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    auto* sequence = autoreleased(new Sequence());
    va_list args;
    va_start(args, action1);
    sequence->initWithList(action1, args);
    va_end(args);
    return sequence;
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    auto* sequence = autoreleased(new Sequence());
    sequence->initWithActions(actions);
    return sequence;
}

// Start times are running sums: durations 1, 2 and 0.5 give starts 0, 1 and 3, and a total of 3.5.
// They are fixed here, so durations should be set before an action is put in.
void Sequence::append(FiniteTimeAction* action)
{
    const float start = m_steps.empty() ? 0.0f : m_steps.back().start + m_steps.back().action->getDuration();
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
    // Walking a va_list uses it up, so the count runs on its own copy and `rest` is still at its
    // beginning for the second pass.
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
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    // At most the current step is running: update stops each step before moving to the next.
    if (m_currentStarted && m_current < m_steps.size())
        m_steps[m_current].action->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    // At the end the stored duration is taken as it is, free of rounding from the product.
    float now = t >= 1.0f ? m_duration : t * m_duration;
    // One call may pass several steps. With starts 0, 1 and 3, a jump to now = 3.2 finishes the
    // first, starts and finishes the second, and gives the third (3.2 - 3) / 0.5 = 0.4. Each
    // skipped step still gets its start, a final update(1) and its stop.
    while (m_target && m_current < m_steps.size()) {
        FiniteTimeAction* action = m_steps[m_current].action;
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        float start = m_steps[m_current].start;
        float duration = action->getDuration();
        // Full progress ends every remaining step, even if rounding in the sums puts its end
        // slightly past the total.
        if (t >= 1.0f || now + kTimeEpsilon >= start + duration) {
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

// Only the actions are gathered; create works out the start times again from the copies.
Sequence* Sequence::clone() const
{
    Vector<FiniteTimeAction*> actions;
    for (const Step& step : m_steps)
        actions.pushBack(step.action);
    return create(cloneActions(actions));
}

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
    auto* spawn = autoreleased(new Spawn());
    spawn->initWithActions(actions);
    return spawn;
}

bool Spawn::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    m_actions = actions;
    float longest = 0.0f;
    // An empty list leaves the duration at 0.
    for (FiniteTimeAction* action : m_actions)
        longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Sized here, so stop() on a group that was never started loops over nothing.
    m_started.assign(m_actions.size(), 0);
    m_finished.assign(m_actions.size(), 0);
}

void Spawn::stop()
{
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
        // An action of duration 0 ends on the first pass. For durations 1 and 4, t = 0.5 gives now
        // = 2: the first ends, the second gets 0.5.
        bool ends = t >= 1.0f || now + kTimeEpsilon >= duration;
        action->update(ends || duration <= 0.0f ? 1.0f : std::clamp(now / duration, 0.0f, 1.0f));
        if (!m_target)
            return;
        if (ends) {
            action->stop();
            // Keeps a short action from being updated or stopped again while longer ones go on.
            m_finished[i] = 1;
        }
    }
}

Spawn* Spawn::clone() const
{
    return create(cloneActions(m_actions));
}

// The action must not be null, as its duration is read here: 0.5 s three times makes 1.5 s. With
// `times` 0 the duration is 0 and the inner action is never started.
Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    repeat->m_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_count = 0;
    m_innerStarted = false;
}

void Repeat::stop()
{
    if (m_innerStarted)
        m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

bool Repeat::isDone() const
{
    // The count can be reached slightly before the summed time, since a round ends within the
    // tolerance.
    return m_count >= m_times || ActionInterval::isDone();
}

void Repeat::update(float t)
{
    float now = t >= 1.0f ? m_duration : t * m_duration;
    float each = m_inner->getDuration();
    // With rounds of 0.5 s and now = 1.2, rounds 0 and 1 are completed and the third, starting at
    // 1.0, gets 0.4. The stop and new start between rounds let the inner action reset its state.
    while (m_target && m_count < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        float start = each * static_cast<float>(m_count);
        if (t >= 1.0f || now + kTimeEpsilon >= start + each) {
            m_inner->update(1.0f);
            if (!m_target)
                return;
            m_inner->stop();
            m_innerStarted = false;
            ++m_count;
        } else {
            m_inner->update(each > 0.0f ? std::clamp((now - start) / each, 0.0f, 1.0f) : 1.0f);
            return;
        }
    }
}

Repeat* Repeat::clone() const
{
    return create(m_inner->clone(), m_times);
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

// The inner action starts right here, not on the first update as in the other composites, because
// step() uses it straight away.
void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    m_elapsed += dt;
    m_inner->step(dt);
    // Hand the time left over by one round to the next; a round of length 0 runs once a frame.
    int rounds = 0;
    while (m_target && m_inner->isDone()) {
        // Must be read before the restart, which sets the elapsed time back to 0. For rounds of
        // 0.5 s and 1.2 s elapsed, 0.7 goes to the next round, which in turn leaves 0.2 for the
        // one after.
        float leftover = std::max(0.0f, m_inner->getElapsed() - m_inner->getDuration());
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // The cap bounds the work of one frame when rounds are tiny compared with the frame time;
        // what is left over is then dropped.
        if (m_inner->getDuration() <= 0.0f || ++rounds > 10000)
            break;
        m_inner->step(leftover);
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_inner->clone());
}

} // namespace engine
