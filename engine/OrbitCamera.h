#pragma once

#include "engine/ActionInterval.h"

namespace engine {

/// Turns the node about its vertical axis (kept as Node::getOrbitAngle for the renderer):
/// the angle goes from angleZ to angleZ + deltaAngleZ. Radius and the x angles are kept
/// for the renderer's camera but do not move the node.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    void update(float t) override;
    OrbitCamera* clone() const override;

    float getRadius() const { return m_radius; }
    float getAngleX() const { return m_angleX; }

protected:
    float m_radius = 0.0f, m_deltaRadius = 0.0f;
    float m_angleZ = 0.0f, m_deltaAngleZ = 0.0f;
    float m_angleX = 0.0f, m_deltaAngleX = 0.0f;
};

} // namespace engine
