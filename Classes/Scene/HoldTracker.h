#pragma once

#include "engine/core/RefPtr.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"

#include <vector>

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

namespace Bramblewick {

/// Turns the fingers on the screen into the profile's two hold flags. Each half of the screen counts the
/// fingers on it; a half is held while its count is above zero. The counts are not clamped: a finger that was
/// down before the last reset drives its half below zero when it lifts.
class HoldTracker {
public:
    /// The listener is installed with scene-graph priority on `owner`.
    explicit HoldTracker(engine::Node* owner) : m_owner(owner) {}
    HoldTracker(const HoldTracker&) = delete;
    HoldTracker& operator=(const HoldTracker&) = delete;

    void AddTouchEventListener();
    void RemoveTouchEventListener();
    /// A fresh listener, both counts 0 and both holds off: a finger down before this does not count.
    void ResetHold();

    int getLeftTouchCount() const { return m_leftTouchCount; }
    int getRightTouchCount() const { return m_rightTouchCount; }
    bool hasTouchListener() const { return m_touchListener.get() != nullptr; }

private:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void PublishHolds();

    engine::Node* m_owner;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> m_touchListener; ///< while installed
    int m_rightTouchCount = 0;
    int m_leftTouchCount = 0;
};

} // namespace Bramblewick
