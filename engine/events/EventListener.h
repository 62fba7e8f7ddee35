#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Node;

/// Base of the listeners of the event dispatcher. A listener is registered once,
/// either with scene-graph priority (attached to a node) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

    /// Whether the listener has what it needs to be called (a callback set).
    virtual bool checkAvailable() = 0;

    Type getType() const { return m_type; }
    /// Listeners of one id receive the same events.
    const std::string& getListenerID() const { return m_listenerID; }
    /// A disabled listener stays registered but is not called.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // Kept by the event dispatcher.
    bool isRegistered() const { return m_registered; }
    void setRegistered(bool registered) { m_registered = registered; }
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    int getFixedPriority() const { return m_fixedPriority; }
    void setFixedPriority(int priority) { m_fixedPriority = priority; }
    Node* getAssociatedNode() const { return m_node; }
    void setAssociatedNode(Node* node) { m_node = node; }
    unsigned long getOrderOfAddition() const { return m_order; }
    void setOrderOfAddition(unsigned long order) { m_order = order; }

protected:
    EventListener(Type type, const std::string& listenerID) : m_type(type), m_listenerID(listenerID) {}

private:
    Type m_type;
    std::string m_listenerID;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;
    int m_fixedPriority = 0;
    Node* m_node = nullptr;
    unsigned long m_order = 0;
};

} // namespace engine
