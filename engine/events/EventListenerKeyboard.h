/*
 * Holds a callback for presses and one for releases, under an id common to keyboard listeners.
 * Both start empty after create(), so the owner must set at least one before checkAvailable() can
 * return true.
 */
#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

/// Receives key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_keyboard";

    static EventListenerKeyboard* create();
    bool checkAvailable() override { return onKeyPressed || onKeyReleased; }

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}
};

} // namespace engine
