#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventTouch.h"

#include <map>
#include <string>

namespace engine {

class Touch;

enum class ResolutionPolicy {
    /// The whole design area is shown, scaled uniformly; letter-boxed where the aspects differ.
    SHOW_ALL,
    /// Stretched to the frame.
    EXACT_FIT,
    /// Scaled uniformly to cover the frame; the overflow is cut off.
    NO_BORDER,
    UNKNOWN,
};

/// Bits of the drawing surface (kept for the front-end; nothing is drawn here).
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

/// Stand-in for the drawing view: the device screen (frame size, in pixels) and the
/// design resolution that the game lays out in (points).
///
/// It is also the entry point of input for front-ends, bots and tests: the handle*
/// calls take screen pixels with the origin at the top-left, as a device reports them,
/// convert them to points with the origin at the bottom-left and dispatch the events.
/// The *InPoints variants take design points (origin bottom-left) directly.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return m_viewName; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size; the frame size when none was set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    /// Part of the design area that is on screen.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    /// Where the design area lies on the frame, in pixels (origin bottom-left).
    Rect getViewPortRect() const { return m_viewPortRect; }

    /// Screen pixels (origin top-left) to design points (origin bottom-left), and back.
    Vec2 convertScreenToPoints(const Vec2& screenPoint) const;
    Vec2 convertPointsToScreen(const Vec2& point) const;

    void handleTouchBegan(int id, const Vec2& screenPoint);
    void handleTouchMoved(int id, const Vec2& screenPoint);
    void handleTouchEnded(int id, const Vec2& screenPoint);
    void handleTouchCancelled(int id, const Vec2& screenPoint);
    void handleTouchBeganInPoints(int id, const Vec2& point);
    void handleTouchMovedInPoints(int id, const Vec2& point);
    void handleTouchEndedInPoints(int id, const Vec2& point);
    void handleTouchCancelledInPoints(int id, const Vec2& point);
    /// Ends every touch still down as cancelled (e.g. when the window loses focus).
    void cancelAllTouches();
    size_t getActiveTouchCount() const { return m_touches.size(); }

    /// Dispatches a key press or release.
    void handleKey(EventKeyboard::KeyCode key, bool pressed);

    void end() {}

    ~GLView() override;

protected:
    GLView() = default;
    void updateDesignResolution();
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& point);

    std::string m_viewName;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::UNKNOWN;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Rect m_viewPortRect;
    std::map<int, RefPtr<Touch>> m_touches;
};

} // namespace engine
