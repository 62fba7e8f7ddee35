/*
 * Ties a callback to an event name by using the name itself as the listener id, so listeners made
 * with equal names share an id. Without a callback the listener reports itself unavailable.
 */
#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

/// Listens to the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    bool checkAvailable() override { return static_cast<bool>(m_onCustomEvent); }
    void invoke(EventCustom* event);

protected:
    EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback);

    std::function<void(EventCustom*)> m_onCustomEvent;
};

} // namespace engine
