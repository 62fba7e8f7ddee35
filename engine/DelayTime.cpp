/*
 * Creates pauses, for which the duration is the only thing to set or clone.
 */
#include "engine/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const { return create(m_duration); }

} // namespace engine
