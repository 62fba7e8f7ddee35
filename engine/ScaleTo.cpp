/*
 * Scales a node by interpolating each axis from the scale read at start. ScaleBy shares update()
 * but treats m_endX and m_endY as factors, not final scales.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t)
{
    if (m_target)
        m_target->setScale(m_startX + m_deltaX * t, m_startY + m_deltaY * t);
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Replaces the delta set by the base call, which must therefore come first. A start scale of 2
    // and a factor of 1.5 give 2 * 1.5 - 2 = 1, so the node ends at 3.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

// The members still hold the factors, so a clone multiplies whatever scale its own node has at
// start.
ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY); }

} // namespace engine
