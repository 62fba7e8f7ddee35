/*
 * Turns touches into a widget's pressed look and the events its callback hears. The touch listener
 * is registered only while the node is running with touch enabled: onEnter and setTouchEnabled add
 * it, and onExit, setTouchEnabled and the destructor take it away. onTouchBegan claims a touch and
 * sets m_touchInProgress; the later handlers do nothing without that flag. The look is worked out
 * in updateLook from m_bright and m_highlighted, and subclasses draw it through the virtual hooks.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/time/Director.h"

#include <utility>

namespace engine::ui {

Widget::Widget()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Widget::~Widget()
{
    // The listener's lambdas hold a raw this, so it has to go before the object does. Hooks called
    // from here are Widget's own empty ones, as the subclass part is already destroyed.
    removeTouchListener();
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled) {
        return;
    }
    m_touchEnabled = enabled;
    // Outside a running scene only the flag changes; onEnter registers the listener later.
    if (enabled && isRunning()) {
        addTouchListener();
    } else if (!enabled) {
        removeTouchListener();
    }
}

void Widget::setEnabled(bool enabled)
{
    // m_enabled blocks touches while m_bright only picks the look, so setBright(false) alone
    // leaves the widget touchable. Each call here also overwrites an earlier setBright.
    m_enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
    updateLook();
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted) {
        return;
    }
    m_highlighted = highlighted;
    updateLook();
}

void Widget::updateLook()
{
    // The disabled look wins over the pressed one, so a widget disabled under a finger changes
    // look at once although m_highlighted is still set.
    if (!m_bright) {
        onPressStateChangedToDisabled();
    } else if (m_highlighted) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    m_swallowTouches = swallow;
    if (m_touchListener != nullptr) {
        m_touchListener->setSwallowTouches(swallow);
    }
}

bool Widget::isVisibleInTree() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool Widget::canTakeTouches() const
{
    return isRunning() && m_touchEnabled && m_enabled && isVisibleInTree();
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    const Size& size = getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f) {
        return false;
    }
    // A widget scaled to nothing (buttons grow in from scale 0) covers no point.
    const Vec2 origin = convertToWorldSpace(Vec2(0.0f, 0.0f));
    const Vec2 right = convertToWorldSpace(Vec2(size.width, 0.0f));
    const Vec2 up = convertToWorldSpace(Vec2(0.0f, size.height));
    // Signed area of the transformed rectangle, from the cross product of its edges: 100 x 40 at
    // scale 0.5 gives 50 * 20 = 1000, at scale 0 it gives 0. Mirrored widgets give a negative
    // area, hence the two-sided test; its negated form also rejects NaN.
    const float area = (right.x - origin.x) * (up.y - origin.y) - (right.y - origin.y) * (up.x - origin.x);
    if (!(area > 1e-6f || area < -1e-6f)) {
        return false;
    }
    const Vec2 local = convertToNodeSpace(worldPoint);
    return local.x >= 0.0f && local.x <= size.width && local.y >= 0.0f && local.y <= size.height;
}

void Widget::onEnter()
{
    Node::onEnter();
    if (m_touchEnabled) {
        addTouchListener();
    }
}

void Widget::onExit()
{
    removeTouchListener();
    Node::onExit();
}

void Widget::addTouchListener()
{
    if (m_touchListener != nullptr) {
        return;
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(m_swallowTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    m_touchListener = listener;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::removeTouchListener()
{
    if (m_touchListener == nullptr) {
        return;
    }
    // The local reference keeps the listener alive until the dispatcher has dropped it.
    RefPtr<EventListenerTouchOneByOne> listener = std::move(m_touchListener);
    // A touch held on it now never ends here: drop its pressed look quietly.
    m_touchInProgress = false;
    if (m_highlighted) {
        setHighlighted(false);
    }
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

void Widget::report(TouchEventType type)
{
    if (!m_touchCallback) {
        return;
    }
    // The handler may remove this widget (a page closing itself); keep it alive until the frame ends.
    retain();
    autorelease();
    // Called through a copy, because the handler may set another callback and so destroy the
    // function that is still running.
    const ccWidgetTouchCallback callback = m_touchCallback;
    callback(this, type);
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/)
{
    if (!canTakeTouches() || !hitTest(touch->getLocation())) {
        return false;
    }
    // Set before reporting, so that a BEGAN handler which turns touch off leaves the flag cleared.
    m_touchInProgress = true;
    setHighlighted(true);
    report(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/)
{
    if (!m_touchInProgress) {
        return;
    }
    // Sliding off drops the pressed look and sliding back restores it; MOVED is reported either
    // way.
    setHighlighted(canTakeTouches() && hitTest(touch->getLocation()));
    report(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/)
{
    if (!m_touchInProgress) {
        return;
    }
    m_touchInProgress = false;
    // Measured before the highlight drops, so a hook that changes the transform cannot alter the
    // result.
    const bool inside = canTakeTouches() && hitTest(touch->getLocation());
    setHighlighted(false);
    report(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* /*touch*/, Event* /*event*/)
{
    if (!m_touchInProgress) {
        return;
    }
    m_touchInProgress = false;
    setHighlighted(false);
    report(TouchEventType::CANCELED);
}

} // namespace engine::ui
