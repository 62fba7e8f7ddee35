#pragma once

#include "engine/events/EventListener.h"
#include "engine/events/EventTouch.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class Node;
class Touch;

/// Delivers touch, keyboard and custom events to listeners, synchronously.
///
/// Order of delivery for one event: listeners of negative fixed priority (lower first),
/// then scene-graph listeners front to back (the reverse of drawing order; only those
/// whose node is in the running scene and not paused), then positive fixed priorities.
/// Equal priorities go in order of addition. The dispatcher retains its listeners.
/// Listeners added during a dispatch are first called by the next one; listeners removed
/// during a dispatch are not called again, not even later in the same dispatch.
/// Visibility of the node (or its ancestors) does not matter here.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Attaches the listener to a node: called while the node runs, in drawing order.
    /// A listener can be registered only once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Priority must not be 0 (reserved for scene-graph listeners).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    /// Creates and adds a custom listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    /// Removes the listeners attached to the node (and to its descendants when recursive).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type listenerType);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// True while an event is being delivered.
    bool isDispatching() const { return m_dispatching > 0; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    /// Whether any listener with this id (custom event name or a listener type's id) is registered.
    bool hasEventListener(const std::string& listenerID) const;
    size_t getListenerCount() const;

private:
    /// The order of delivery for one listener id, kept while the listeners, the tree and the running scene
    /// stay as they were when it was worked out.
    struct DeliveryOrder {
        std::string listenerID;
        std::vector<EventListener*> listeners;
        unsigned long listenersVersion = 0;
        unsigned long treeVersion = 0;
        const Node* scene = nullptr;
    };

    void addListener(EventListener* listener);
    /// Listeners of the id in order of delivery; the caller retains them for the dispatch.
    const std::vector<EventListener*>& sortedListeners(const std::string& listenerID);
    void sortListeners(const std::string& listenerID, std::vector<EventListener*>& into) const;
    void dispatchTouchEvent(EventTouch* event);
    void flushRemoved();
    bool isCallable(EventListener* listener) const;

    std::vector<EventListener*> m_listeners;
    std::vector<EventListener*> m_pendingAdds;
    std::vector<DeliveryOrder> m_orders;
    unsigned long m_listenersVersion = 0; ///< changes whenever a listener joins or leaves
    int m_dispatching = 0;
    unsigned long m_orderCounter = 0;
    bool m_enabled = true;
};

} // namespace engine
