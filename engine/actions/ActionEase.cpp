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

void ActionEase::update(float t) { m_inner->update(ease(t)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseIn();
    ease->initWithAction(action);
    ease->m_rate = rate;
    ease->autorelease();
    return ease;
}

float EaseIn::ease(float t) const { return std::pow(t, m_rate); }

EaseIn* EaseIn::clone() const { return create(m_inner->clone(), m_rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseOut();
    ease->initWithAction(action);
    ease->m_rate = rate;
    ease->autorelease();
    return ease;
}

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / m_rate); }

EaseOut* EaseOut::clone() const { return create(m_inner->clone(), m_rate); }

} // namespace engine
