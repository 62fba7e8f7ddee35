#include "engine/events/CachedCustomEvent.h"

#include "engine/events/EventDispatcher.h"
#include "engine/time/Director.h"

namespace engine {

void CachedCustomEvent::dispatch(void* userData)
{
    if (m_event == nullptr)
        m_event = makeRef<EventCustom>(m_eventName);
    // A listener may send the same event again: the outer dispatch gets its own data back.
    void* outer = m_event->getUserData();
    m_event->setUserData(userData);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(m_event);
    m_event->setUserData(outer);
}

} // namespace engine
