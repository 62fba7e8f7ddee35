/*
 * Rotates a node by interpolating from a start angle. RotateTo sets both the start angle and the
 * delta when it starts, then shares update().
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->m_deltaAngle = deltaAngle;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startAngle = target->getRotation();
}

void RotateBy::update(float t)
{
    if (m_target)
        m_target->setRotation(m_startAngle + m_deltaAngle * t);
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_deltaAngle); }

RotateTo* RotateTo::create(float duration, float angle)
{
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->m_endAngle = angle;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    // Start within (-360, 360) and turn at most half a turn.
    m_startAngle = std::fmod(m_startAngle, 360.0f);
    // Whole turns in the end angle are dropped: 720 counts as 0.
    float diff = std::fmod(m_endAngle, 360.0f) - m_startAngle;
    if (diff > 180.0f)
        diff -= 360.0f;
    // From 350 to 10 the difference is -340, which becomes 20, so the node turns clockwise and
    // ends at 370, the same direction as 10. Exactly 180 or -180 is kept as it is.
    if (diff < -180.0f)
        diff += 360.0f;
    m_deltaAngle = diff;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_endAngle); }

} // namespace engine
