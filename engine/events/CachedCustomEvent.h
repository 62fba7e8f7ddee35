#pragma once

#include "engine/core/RefPtr.h"
#include "engine/events/EventCustom.h"

#include <string>
#include <utility>

namespace engine {

/// A custom event made on its first dispatch and reused for every later one, so a notification sent every
/// step allocates nothing. Its owner keeps it as a member; it lives as long as that owner.
class CachedCustomEvent {
public:
    explicit CachedCustomEvent(std::string eventName) : m_eventName(std::move(eventName)) {}

    /// Sends the event at once with `userData`, which listeners read only while it is being dispatched.
    void dispatch(void* userData);
    /// Whether it has been made (dispatched once).
    bool isMade() const { return m_event != nullptr; }
    const std::string& getEventName() const { return m_eventName; }

private:
    std::string m_eventName;
    RefPtr<EventCustom> m_event;
};

} // namespace engine
