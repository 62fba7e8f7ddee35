#pragma once

#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Node.h"

#include <functional>

namespace engine {

class Touch;
class Event;

namespace ui {

/// A node that takes touches: while it is in the running scene, touch-enabled, enabled and visible (with all
/// its ancestors), a touch that begins inside its content rectangle (through its transform) is claimed and
/// swallowed, and its callback hears BEGAN, MOVED, then ENDED (released inside) or CANCELED (released
/// outside, taken away, or the widget stopped taking touches meanwhile).
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    /// Where a picture comes from: a picture file, or a frame of a loaded sprite sheet.
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    enum class BrightStyle { NONE = -1, NORMAL, HIGHLIGHT };

    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;

    ~Widget() override;

    void addTouchEventListener(ccWidgetTouchCallback callback) { m_touchCallback = std::move(callback); }

    /// Whether it takes touches at all.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Whether it shows its normal (bright) look rather than the disabled one.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }

    /// Whether a point in world coordinates lies inside the content rectangle, through the transform.
    bool hitTest(const Vec2& worldPoint) const;
    /// Whether it and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// Whether a touch beginning now would be claimed.
    bool canTakeTouches() const;

    void onEnter() override;
    void onExit() override;

protected:
    Widget();

    /// Shown picture follows the state: normal, pressed (highlighted) or disabled.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

private:
    void setHighlighted(bool highlighted);
    void updateLook();
    void addTouchListener();
    void removeTouchListener();
    void report(TouchEventType type);

    ccWidgetTouchCallback m_touchCallback;
    RefPtr<EventListenerTouchOneByOne> m_touchListener; // while registered
    bool m_touchEnabled{true};
    bool m_enabled{true};
    bool m_bright{true};
    bool m_highlighted{false};
    bool m_swallowTouches{true};
    bool m_touchInProgress{false};
};

using TouchEventType = Widget::TouchEventType;
using TextureResType = Widget::TextureResType;

} // namespace ui
} // namespace engine
