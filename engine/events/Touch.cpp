/*
 * Keeps a touch's current, previous and start locations, with a delta of zero until the first
 * move.
 */
#include "engine/events/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location)
{
    m_id = id;
    m_location = location;
    m_previousLocation = location;
    m_startLocation = location;
}

void Touch::moveTo(const Vec2& location)
{
    // Saved before the overwrite: moving from (10, 10) to (13, 14) then gives a delta of (3, 4).
    m_previousLocation = m_location;
    m_location = location;
}

} // namespace engine
