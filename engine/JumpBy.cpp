/*
 * Moves a node along a straight line with parabolic hops added to y. Each update() computes the
 * position afresh from the one stored at start. JumpTo only derives the delta when it starts and
 * shares the rest.
 */
#include "engine/JumpBy.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    auto* action = new JumpBy();
    action->initWithDuration(duration);
    action->m_delta = delta;
    action->m_height = height;
    action->m_jumps = jumps;
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!m_target)
        return;
    float frac = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    if (t >= 1.0f)
        frac = 0.0f;
    // 4 * frac * (1 - frac) peaks at 1 for frac = 0.5. With 2 jumps and height 100, t = 0.25 gives
    // a hop of 100 plus a quarter of m_delta.y.
    float y = m_height * 4.0f * frac * (1.0f - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    m_target->setPosition(m_startPosition + Vec2{x, y});
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    auto* action = new JumpTo();
    action->initWithDuration(duration);
    action->m_endPosition = position;
    action->m_height = height;
    action->m_jumps = jumps;
    action->autorelease();
    return action;
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Needs the start position the base call has just stored.
    m_delta = m_endPosition - m_startPosition;
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_endPosition, m_height, m_jumps); }

} // namespace engine
