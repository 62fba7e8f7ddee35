/*
 * Maps between the window's pixels and the design coordinates the game works in, and turns raw
 * finger and key input into events. Any change of frame or design size recomputes the scale and
 * viewport, which all conversions then use. Screen touches are converted to points and join the
 * in-points variants in one dispatch routine. That routine keeps a Touch per finger id from its
 * begin to its end or cancel.
 */
#include "engine/device/GLView.h"

#include "engine/core/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"
#include "engine/time/Director.h"

#include <algorithm>

namespace engine {

namespace {
// Function-local static, so the attributes can be set before any view exists and are shared by all
// views.
GLContextAttrs& contextAttrs()
{
    static GLContextAttrs attrs;
    return attrs;
}
} // namespace

GLView* GLView::create(const std::string& viewName)
{
    auto* view = new GLView();
    view->m_viewName = viewName;
    // The pool owns the creation reference, so a caller that keeps the view must retain it.
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect)
{
    GLView* view = create(viewName);
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

GLView::~GLView() = default;

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs() = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return contextAttrs();
}

void GLView::setFrameSize(float width, float height)
{
    m_frameSize = Size{width, height};
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    ENGINE_ASSERT(width > 0 && height > 0, "the design resolution must not be empty");
    // An empty or NaN size leaves the previous resolution and policy in place.
    if (!(width > 0 && height > 0))
        return;
    m_designSize = Size{width, height};
    m_policy = policy;
    updateDesignResolution();
}

Size GLView::getDesignResolutionSize() const
{
    // Without a policy the design size follows the frame, so one point equals one pixel.
    return m_policy == ResolutionPolicy::UNKNOWN ? m_frameSize : m_designSize;
}

void GLView::updateDesignResolution()
{
    Size design = getDesignResolutionSize();
    // With an empty frame or design the ratios would be zero or undefined; a scale of 1 keeps the
    // later divisions in the conversions valid.
    if (design.width <= 0 || design.height <= 0 || m_frameSize.width <= 0 || m_frameSize.height <= 0) {
        m_scaleX = m_scaleY = 1.0f;
        m_viewPortRect = Rect{0, 0, m_frameSize.width, m_frameSize.height};
        return;
    }
    // Example used below: a 960x800 frame with a 480x320 design gives sx = 2 and sy = 2.5.
    float sx = m_frameSize.width / design.width;
    float sy = m_frameSize.height / design.height;
    switch (m_policy) {
    case ResolutionPolicy::SHOW_ALL:
        // The smaller ratio keeps the whole design on screen and leaves bars: scale 2 gives
        // 960x640, with 80 pixels free above and below.
        m_scaleX = m_scaleY = std::min(sx, sy);
        break;
    case ResolutionPolicy::NO_BORDER:
        // The larger ratio fills the frame and crops the design: scale 2.5 gives 1200x800, wider
        // than the frame.
        m_scaleX = m_scaleY = std::max(sx, sy);
        break;
    case ResolutionPolicy::EXACT_FIT:
        // Fills the frame exactly by scaling each axis on its own, which distorts the picture when
        // the ratios differ.
        m_scaleX = sx;
        m_scaleY = sy;
        break;
    case ResolutionPolicy::UNKNOWN:
        m_scaleX = m_scaleY = 1.0f;
        break;
    }
    float w = design.width * m_scaleX;
    float h = design.height * m_scaleY;
    // Centres the scaled design; under NO_BORDER the origin can be negative, here (960 - 1200) / 2
    // = -120.
    m_viewPortRect = Rect{(m_frameSize.width - w) / 2.0f, (m_frameSize.height - h) / 2.0f, w, h};
}

Size GLView::getVisibleSize() const
{
    Size design = getDesignResolutionSize();
    // Only this policy crops, so only here is the visible part smaller than the design: 960 / 2.5
    // = 384 of 480 points across.
    if (m_policy == ResolutionPolicy::NO_BORDER)
        return Size{m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY};
    return design;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (m_policy == ResolutionPolicy::NO_BORDER) {
        Size design = getDesignResolutionSize();
        Size visible = getVisibleSize();
        // Half of the cropped part lies on each side: (480 - 384) / 2 = 48, so the visible x range
        // is 48..432.
        return Vec2{(design.width - visible.width) / 2.0f, (design.height - visible.height) / 2.0f};
    }
    return Vec2{};
}

Rect GLView::getVisibleRect() const
{
    return Rect{getVisibleOrigin(), getVisibleSize()};
}

// Screen points have y growing downwards from the top. In the NO_BORDER example the bottom-left
// pixel corner (0, 800) becomes (120 / 2.5, 0) = (48, 0), which is the visible origin.
Vec2 GLView::convertScreenToPoints(const Vec2& screenPoint) const
{
    // Flip to bottom-left first, then undo the viewport placement and scale.
    float yUp = m_frameSize.height - screenPoint.y;
    return Vec2{(screenPoint.x - m_viewPortRect.origin.x) / m_scaleX, (yUp - m_viewPortRect.origin.y) / m_scaleY};
}

// Exact inverse of convertScreenToPoints, apart from rounding: scale and place first, flip y last.
Vec2 GLView::convertPointsToScreen(const Vec2& point) const
{
    float x = point.x * m_scaleX + m_viewPortRect.origin.x;
    float yUp = point.y * m_scaleY + m_viewPortRect.origin.y;
    return Vec2{x, m_frameSize.height - yUp};
}

// Takes points, not pixels. A begin creates and stores the Touch, later phases reuse it, and an
// end or cancel removes it only after the listeners have run, so they still see it as down.
void GLView::dispatchTouch(EventTouch::EventCode eventCode, int id, const Vec2& point)
{
    // Held for the whole dispatch: a listener may end the touch, which drops it from the list.
    RefPtr<Touch> touch;
    auto it = m_touches.find(id);
    if (eventCode == EventTouch::EventCode::BEGAN) {
        // The nested cancel erases the old entry and so invalidates the iterator, which is not
        // used again on this path.
        if (it != m_touches.end()) {
            // A begin for a finger that is already down: treat the old one as cancelled.
            dispatchTouch(EventTouch::EventCode::CANCELLED, id, it->second->getLocation());
        }
        touch = makeRef<Touch>();
        touch->setTouchInfo(id, point);
        // Stored before the dispatch, so a listener that cancels all touches also reaches this
        // one.
        m_touches[id] = touch;
    } else {
        if (it == m_touches.end())
            return; // moves and ends of unknown fingers are ignored
        touch = it->second;
        // Ends and cancels move the touch too, so listeners read the final position from it.
        touch->moveTo(point);
    }

    // Lives on the stack for this dispatch only; listeners must not keep a pointer to it.
    EventTouch event;
    event.setEventCode(eventCode);
    event.setTouches({touch});
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);

    if (eventCode == EventTouch::EventCode::ENDED || eventCode == EventTouch::EventCode::CANCELLED) {
        // Looked up again because listeners may have changed the list. The identity check spares a
        // new touch that a listener began under the same id.
        auto found = m_touches.find(id);
        if (found != m_touches.end() && found->second == touch) {
            m_touches.erase(found);
        }
    }
}

void GLView::handleTouchBegan(int id, const Vec2& screenPoint)
{
    dispatchTouch(EventTouch::EventCode::BEGAN, id, convertScreenToPoints(screenPoint));
}

void GLView::handleTouchMoved(int id, const Vec2& screenPoint)
{
    dispatchTouch(EventTouch::EventCode::MOVED, id, convertScreenToPoints(screenPoint));
}

void GLView::handleTouchEnded(int id, const Vec2& screenPoint)
{
    dispatchTouch(EventTouch::EventCode::ENDED, id, convertScreenToPoints(screenPoint));
}

void GLView::handleTouchCancelled(int id, const Vec2& screenPoint)
{
    dispatchTouch(EventTouch::EventCode::CANCELLED, id, convertScreenToPoints(screenPoint));
}

void GLView::handleTouchBeganInPoints(int id, const Vec2& point)
{
    dispatchTouch(EventTouch::EventCode::BEGAN, id, point);
}

void GLView::handleTouchMovedInPoints(int id, const Vec2& point)
{
    dispatchTouch(EventTouch::EventCode::MOVED, id, point);
}

void GLView::handleTouchEndedInPoints(int id, const Vec2& point)
{
    dispatchTouch(EventTouch::EventCode::ENDED, id, point);
}

void GLView::handleTouchCancelledInPoints(int id, const Vec2& point)
{
    dispatchTouch(EventTouch::EventCode::CANCELLED, id, point);
}

void GLView::cancelAllTouches()
{
    // Takes a snapshot of ids and positions first, since each cancel erases from the list being
    // walked. An id that a listener has already ended is then ignored by the dispatch.
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& [id, touch] : m_touches)
        down.emplace_back(id, touch->getLocation());
    for (const auto& [id, point] : down)
        handleTouchCancelledInPoints(id, point);
}

void GLView::handleKey(EventKeyboard::KeyCode key, bool pressed)
{
    // Keys carry no state here: each call sends one event, and repeated presses are passed on as
    // they come.
    EventKeyboard event(key, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace engine
