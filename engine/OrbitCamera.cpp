/*
 * Interpolates the orbit angle linearly and hands it to the node; the radius and x values are just
 * stored and cloned.
 */
#include "engine/OrbitCamera.h"

#include "engine/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX)
{
    auto* action = new OrbitCamera();
    action->initWithDuration(duration);
    action->m_radius = radius;
    action->m_deltaRadius = deltaRadius;
    action->m_angleZ = angleZ;
    action->m_deltaAngleZ = deltaAngleZ;
    action->m_angleX = angleX;
    action->m_deltaAngleX = deltaAngleX;
    action->autorelease();
    return action;
}

void OrbitCamera::update(float t)
{
    // The start angle is m_angleZ and not the node's current one: an angleZ of 90 with a
    // deltaAngleZ of -90 gives 45 at t = 0.5.
    if (m_target)
        m_target->setOrbitAngle(m_angleZ + m_deltaAngleZ * t);
}

OrbitCamera* OrbitCamera::clone() const
{
    return create(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ, m_angleX, m_deltaAngleX);
}

} // namespace engine
