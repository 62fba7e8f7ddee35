// Factories of the small listener classes.
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback)
    : EventListener(Type::CUSTOM, eventName), m_onCustomEvent(std::move(callback))
{}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback)
{
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    listener->autorelease();
    return listener;
}

void EventListenerCustom::invoke(EventCustom* event)
{
    // Runs a copy, because the callback may cause this listener to be released, and that would
    // destroy the function while it is still executing. The copy keeps its captures alive until
    // the call returns.
    auto callback = m_onCustomEvent;
    if (callback)
        callback(event);
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    // onTouchBegan is still empty here, so checkAvailable() stays false until the caller sets it.
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create()
{
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchAllAtOnce::checkAvailable()
{
    // One callback of the four is enough, unlike the one-by-one listener, which needs onTouchBegan
    // because its result decides whether a touch is claimed.
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

} // namespace engine
