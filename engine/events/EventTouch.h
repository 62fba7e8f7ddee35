/*
 * Groups the touches that changed together with the phase they share. Both are filled in by
 * setters after construction; until then the event reads as BEGAN with no touches.
 */
#pragma once

#include "engine/events/Event.h"

#include <vector>

namespace engine {

class Touch;

/// Touches that began, moved, ended or were cancelled together.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return m_eventCode; }
    void setEventCode(EventCode code) { m_eventCode = code; }
    const std::vector<Touch*>& getTouches() const { return m_touches; }
    void setTouches(const std::vector<Touch*>& touches) { m_touches = touches; }

private:
    EventCode m_eventCode = EventCode::BEGAN;
    // Plain pointers: the event neither retains nor deletes the touches, so they must outlive its
    // use.
    std::vector<Touch*> m_touches;
};

} // namespace engine
