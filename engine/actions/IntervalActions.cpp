#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const { return create(m_duration); }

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
    m_delta = m_endPosition - m_startPosition;
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_endPosition); }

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
    m_delta = m_endPosition - m_startPosition;
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_endPosition, m_height, m_jumps); }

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
    float diff = std::fmod(m_endAngle, 360.0f) - m_startAngle;
    if (diff > 180.0f)
        diff -= 360.0f;
    if (diff < -180.0f)
        diff += 360.0f;
    m_deltaAngle = diff;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_endAngle); }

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
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY); }

FadeTo* FadeTo::create(float duration, GLubyte opacity)
{
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->m_toOpacity = opacity;
    action->autorelease();
    return action;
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
    float value = static_cast<float>(m_fromOpacity) + (static_cast<float>(m_toOpacity) - m_fromOpacity) * t;
    m_target->setOpacity(static_cast<GLubyte>(std::lround(value)));
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_toOpacity); }

FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->m_toOpacity = 255;
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->m_toOpacity = 0;
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

OrbitCamera* OrbitCamera::create(float duration, float, float, float angleZ, float deltaAngleZ, float, float)
{
    auto* action = new OrbitCamera();
    action->initWithDuration(duration);
    action->m_angleZ = angleZ;
    action->m_deltaAngleZ = deltaAngleZ;
    action->autorelease();
    return action;
}

void OrbitCamera::update(float t)
{
    if (m_target)
        m_target->setOrbitAngle(m_angleZ + m_deltaAngleZ * t);
}

OrbitCamera* OrbitCamera::clone() const { return create(m_duration, 0.0f, 0.0f, m_angleZ, m_deltaAngleZ, 0.0f, 0.0f); }

} // namespace engine
