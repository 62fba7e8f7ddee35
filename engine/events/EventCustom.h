#pragma once

#include "engine/events/Event.h"

#include <string>

namespace engine {

/// A named event with an untyped user-data pointer.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), m_eventName(eventName) {}
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    const std::string& getEventName() const { return m_eventName; }

private:
    std::string m_eventName;
    void* m_userData = nullptr;
};

} // namespace engine
