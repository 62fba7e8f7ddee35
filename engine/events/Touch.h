#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

/// One finger on the screen. Locations are in points, origin bottom-left.
class Touch : public Ref {
public:
    Touch() = default;
    /// Sets id and the first location (also the previous and start location).
    void setTouchInfo(int id, const Vec2& location);
    /// Moves to a new location; the old one becomes the previous location.
    void moveTo(const Vec2& location);

    int getID() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

} // namespace engine
