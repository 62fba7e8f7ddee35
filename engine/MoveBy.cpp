/*
 * Moves a node by interpolating from the position stored at start. MoveTo works out its delta at
 * start and then shares update().
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->m_delta = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void MoveBy::update(float t)
{
    // Set from the start position, not added to the current one, so rounding does not build up and
    // position changes made by others in between are overwritten.
    if (m_target)
        m_target->setPosition(m_startPosition + m_delta * t);
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->m_endPosition = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Must follow the base call, which stores m_startPosition.
    m_delta = m_endPosition - m_startPosition;
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_endPosition); }

} // namespace engine
