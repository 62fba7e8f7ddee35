/*
 * Delivers named posts synchronously to the registered observers. The addObserver forms end in one
 * list keyed by target address and name. Removal takes an entry out of that list and also marks
 * it, so a post already under way skips it. Each post walks its own snapshot, one per nesting
 * depth, which lets handlers change the list or post again. Nothing here locks, so calls must not
 * overlap across threads.
 */
#include "engine/events/NotificationCenter.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Returns a reference to the pointer so that creation and destruction work on the same static.
// After destroyInstance() it is null, and the next getInstance() makes a new centre with no
// observers.
NotificationCenter*& instance()
{
    static NotificationCenter* center = nullptr;
    return center;
}
} // namespace

NotificationCenter* NotificationCenter::getInstance()
{
    if (!instance())
        instance() = new NotificationCenter();
    return instance();
}

void NotificationCenter::destroyInstance()
{
    delete instance();
    instance() = nullptr;
}

bool NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender)
{
    ENGINE_ASSERT(target && selector, "observer needs a target and a selector");
    if (!target || !selector)
        return false;
    // The cast selects the overload that does the work and makes the Ref address the target's
    // identity, the same address the Ref* forms of removal look up.
    return addObserver(
        static_cast<const void*>(target), [target, selector](Ref* object) { (target->*selector)(object); }, name,
        sender);
}

bool NotificationCenter::addObserver(Ref* target, Handler handler, const std::string& name, Ref* sender)
{
    return addObserver(static_cast<const void*>(target), std::move(handler), name, sender);
}

bool NotificationCenter::addObserver(const void* target, Handler handler, const std::string& name, Ref* sender)
{
    // The sender plays no part in this test: registering the same target and name for a different
    // sender is refused too.
    if (!handler || isObserved(target, name))
        return false;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->handler = std::move(handler);
    observer->name = name;
    observer->sender = sender;
    m_observers.push_back(std::move(observer));
    return true;
}

void NotificationCenter::removeObserver(const void* target, const std::string& name)
{
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
        if ((*it)->target == target && (*it)->name == name) {
            (*it)->removed = true;
            // The erase invalidates the iterator, so the loop must end here. Nothing is missed,
            // since addObserver lets in one entry per target and name.
            m_observers.erase(it);
            return;
        }
    }
}

int NotificationCenter::removeAllObservers(const void* target)
{
    int removed = 0;
    std::erase_if(m_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target)
            return false;
        o->removed = true;
        ++removed;
        return true;
    });
    return removed;
}

bool NotificationCenter::isObserved(const void* target, const std::string& name) const
{
    for (const auto& o : m_observers)
        if (o->target == target && o->name == name)
            return true;
    return false;
}

void NotificationCenter::postNotification(std::string_view name)
{
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(std::string_view name, Ref* object)
{
    // A snapshot: handlers may add and remove observers; the removed ones are skipped. Each holds its observer,
    // so a handler stays alive while it runs even if it removes itself.
    if (m_depth == m_snapshots.size())
        m_snapshots.push_back(std::make_unique<Snapshot>());
    // The snapshots are held by unique_ptr, so this reference stays valid when a nested post makes
    // m_snapshots grow.
    Snapshot& observers = *m_snapshots[m_depth];
    ++m_depth;
    for (const auto& o : m_observers)
        if (o->name == name)
            observers.push_back(o);
    for (const auto& o : observers) {
        if (o->removed)
            continue;
        // The filter applies only when both sides are set: a post with a null object also reaches
        // observers bound to a sender.
        if (o->sender && object && o->sender != object)
            continue;
        o->handler(object);
    }
    // Cleared before the depth falls: letting go of a removed observer may run destructors of what
    // its handler captured, and a post made from there must not use this buffer.
    observers.clear();
    --m_depth;
}

} // namespace engine
