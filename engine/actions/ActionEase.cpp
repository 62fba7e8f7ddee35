/*
 * Runs an inner action through a wrapper that keeps the clock: only the wrapper is stepped, and
 * the inner action receives the bent progress through update.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action)
{
    m_inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    m_inner->update(ease(t));
}

template <bool kStartsSlowly>
EaseRate<kStartsSlowly>* EaseRate<kStartsSlowly>::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseRate();
    ease->initWithAction(action);
    ease->m_rate = rate;
    ease->autorelease();
    return ease;
}

template <bool kStartsSlowly>
float EaseRate<kStartsSlowly>::ease(float t) const
{
    // With rate 2, t = 0.5 becomes 0.25 when starting slowly and about 0.71 otherwise.
    return std::pow(t, kStartsSlowly ? m_rate : 1.0f / m_rate);
}

// The member bodies live in this source file, so both variants must be instantiated here for other
// files to link.
template class EaseRate<true>;
template class EaseRate<false>;

} // namespace engine
