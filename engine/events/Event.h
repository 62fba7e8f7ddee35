#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Base of the events handed to listeners.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : m_type(type) {}
    Type getType() const { return m_type; }
    /// Listeners after the current one do not receive this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    /// The node of the scene-graph listener being called, or null.
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* target) { m_currentTarget = target; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

} // namespace engine
