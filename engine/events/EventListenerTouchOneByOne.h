#pragma once

#include "engine/events/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

/// Receives touches one at a time. A touch whose onTouchBegan returned true is claimed:
/// its moves, end and cancel come to this listener; a swallowing listener that claims
/// keeps the touch from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__engine_touch_one_by_one";

    static EventListenerTouchOneByOne* create();
    bool checkAvailable() override { return static_cast<bool>(onTouchBegan); }

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Kept by the event dispatcher.
    std::vector<Touch*>& claimedTouches() { return m_claimedTouches; }

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

private:
    bool m_swallowTouches = false;
    std::vector<Touch*> m_claimedTouches;
};

} // namespace engine
