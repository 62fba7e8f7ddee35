/*
 * Changes a node's position, rotation, scale, opacity or orbit angle as t goes from 0 to 1. Apart
 * from the orbit and the delay, starting an action records the node's current value, and updates
 * compute from that record and t rather than from the previous frame, so rounding does not build
 * up and skipped frames do no harm. Starting therefore has to come before updating. Clones are
 * made from the configured values and carry no running state.
 */
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return withDuration(new DelayTime(), duration);
}

DelayTime* DelayTime::clone() const
{
    return create(m_duration);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return withDuration(new MoveBy(delta), duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // For a move to a position the vector is worked out again at each start, so it ends at
    // m_endPosition wherever the node begins: from (10, 0) to (30, 0) it is (20, 0). The jumps
    // inherit this.
    m_startPosition = target->getPosition();
    if (m_toPosition)
        m_delta = m_endPosition - m_startPosition;
}

void MoveBy::update(float t)
{
    if (m_target)
        m_target->setPosition(m_startPosition + m_delta * t);
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return withDuration(new MoveTo(position), duration);
}

MoveTo* MoveTo::clone() const
{
    // Passes on the destination, not m_delta, which depends on where this action last started.
    return create(m_duration, m_endPosition);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return withDuration(new JumpBy(delta, height, jumps), duration);
}

void JumpBy::update(float t)
{
    if (!m_target)
        return;
    // Progress within the current jump: with 2 jumps, t = 0.75 gives 1.5 and so 0.5, the top of
    // the second jump.
    float frac = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    // Past the end, t = 1.1 with 2 jumps would give about 0.2 and leave the node in the air; zero
    // lands it.
    if (t >= 1.0f)
        frac = 0.0f;
    // The product 4 * frac * (1 - frac) is 0 at both ends of a jump and 1 in its middle, so
    // m_height is the peak above the straight path.
    float y = m_height * 4.0f * frac * (1.0f - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    m_target->setPosition(m_startPosition + Vec2{x, y});
}

JumpBy* JumpBy::clone() const
{
    return create(m_duration, m_delta, m_height, m_jumps);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return withDuration(new JumpTo(position, height, jumps), duration);
}

JumpTo* JumpTo::clone() const
{
    return create(m_duration, m_endPosition, m_height, m_jumps);
}

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    return withDuration(new RotateBy(deltaAngle), duration);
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

RotateBy* RotateBy::clone() const
{
    return create(m_duration, m_deltaAngle);
}

RotateTo* RotateTo::create(float duration, float angle)
{
    return withDuration(new RotateTo(angle), duration);
}

void RotateTo::startWithTarget(Node* target)
{
    // The base call comes first because it reads the node's angle into m_startAngle, which is then
    // reduced: 370 becomes 10, and updates write angles counted from there.
    RotateBy::startWithTarget(target);
    // Start within (-360, 360) and turn at most half a turn.
    m_startAngle = std::fmod(m_startAngle, 360.0f);
    float diff = std::fmod(m_endAngle, 360.0f) - m_startAngle;
    if (diff > 180.0f)
        diff -= 360.0f;
    if (diff < -180.0f)
        diff += 360.0f;
    m_deltaAngle = diff;
}

RotateTo* RotateTo::clone() const
{
    return create(m_duration, m_endAngle);
}

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return withDuration(new ScaleTo(scaleX, scaleY), duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // Taken anew at each start, so the action reaches its end scale from whatever scale the node
    // has.
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t)
{
    if (m_target)
        m_target->setScale(m_startX + m_deltaX * t, m_startY + m_deltaY * t);
}

ScaleTo* ScaleTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

FadeTo* FadeTo::create(float duration, GLubyte opacity)
{
    return withDuration(new FadeTo(opacity), duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_fromOpacity = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!m_target)
        return;
    // Worked out in float because the difference is negative when fading down; from 255 to 0, t =
    // 0.5 gives 127.5, which rounds to 128.
    float value = static_cast<float>(m_fromOpacity) + (static_cast<float>(m_toOpacity) - m_fromOpacity) * t;
    m_target->setOpacity(static_cast<GLubyte>(std::lround(value)));
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_toOpacity);
}

FadeIn* FadeIn::create(float duration)
{
    return withDuration(new FadeIn(), duration);
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

FadeOut* FadeOut::create(float duration)
{
    return withDuration(new FadeOut(), duration);
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

OrbitCamera* OrbitCamera::create(float duration, float, float, float angleZ, float deltaAngleZ, float, float)
{
    return withDuration(new OrbitCamera(angleZ, deltaAngleZ), duration);
}

// The starting angle comes from the caller and not from the node, so the first update may turn the
// node to it at once.
void OrbitCamera::update(float t)
{
    if (m_target)
        m_target->setOrbitAngle(m_angleZ + m_deltaAngleZ * t);
}

OrbitCamera* OrbitCamera::clone() const
{
    return create(m_duration, 0.0f, 0.0f, m_angleZ, m_deltaAngleZ, 0.0f, 0.0f);
}

} // namespace engine
