/*
 * Runs an inner action repeatedly, in two ways. Repeat maps its own progress onto rounds in
 * update(), starting and stopping the inner action at their borders. RepeatForever passes frame
 * time to the inner step() and restarts it when done. Both retain the inner action until they are
 * destroyed.
 */
#include "engine/Repeat.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    action->retain();
    repeat->m_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() { ENGINE_SAFE_RELEASE(m_inner); }

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_count = 0;
    m_innerStarted = false;
}

void Repeat::stop()
{
    // Between rounds the inner action is already stopped.
    if (m_innerStarted)
        m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

// The count test makes a repeat of 0 times done before its first step.
bool Repeat::isDone() const { return m_count >= m_times || ActionInterval::isDone(); }

void Repeat::update(float t)
{
    float now = t >= 1.0f ? m_duration : t * m_duration;
    float each = m_inner->getDuration();
    while (m_target && m_count < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        float start = each * static_cast<float>(m_count);
        // One long frame can finish several rounds. With 0.5 s rounds, now = 1.2 completes rounds
        // 0 and 1 and updates round 2 at 0.4. At t = 1 all remaining rounds run, whatever the
        // rounding.
        if (t >= 1.0f || now + TIME_EPSILON >= start + each) {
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

// The inner action holds the state of a run, so the copy needs its own.
Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    action->retain();
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() { ENGINE_SAFE_RELEASE(m_inner); }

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
        // A 0.5 s round at 0.6 s leaves 0.1 s, so the rhythm does not drift. The max covers a
        // round that counts as done just before its end.
        float leftover = std::max(0.0f, m_inner->getElapsed() - m_inner->getDuration());
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // The cap keeps extremely short rounds from holding up the frame; the time left is then
        // dropped.
        if (m_inner->getDuration() <= 0.0f || ++rounds > 10000)
            break;
        m_inner->step(leftover);
    }
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

} // namespace engine
