/*
 * Fades a node by interpolating from the opacity read at start to a target opacity. FadeIn and
 * FadeOut fix that target at 255 and 0 and inherit the rest.
 */
#include "engine/FadeTo.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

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
    // Read at start, not at creation, so a fade inside a sequence begins from what the earlier
    // steps left.
    m_fromOpacity = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (!m_target)
        return;
    // From 255 to 0, t = 0.5 gives 127.5, which lround makes 128; a bare cast would cut it to 127.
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

} // namespace engine
