#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

/// Receives every touch of an event together (those not swallowed by a one-by-one listener).
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_touch_all_at_once";

    static EventListenerTouchAllAtOnce* create();
    bool checkAvailable() override;

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

protected:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}
};

} // namespace engine
