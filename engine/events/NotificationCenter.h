#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Process-wide named notifications, delivered synchronously.
///
/// An observer is a target, a handler taking one object and a name; a target can be
/// registered once per name (a second registration is refused). Posting calls the
/// handlers of that name at once in order of registration. Observers may be added and
/// removed from inside a handler, also the running one's: a removed observer is not
/// called again in that post, an added one is first called by the next post. Posts nest.
/// Targets are not retained.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();
    /// Drops every observer (tests, shut-down).
    static void destroyInstance();

    /// Calls (target->*selector)(object). `sender`, when set, limits the observer to posts of that object.
    /// Returns false when the target was already registered for the name.
    bool addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* sender = nullptr);
    bool addObserver(Ref* target, Handler handler, const std::string& name, Ref* sender = nullptr);
    bool addObserver(const void* target, Handler handler, const std::string& name, Ref* sender = nullptr);
    // A Ref-derived target is always identified by its Ref part, whatever the pointer type passed.
    void removeObserver(Ref* target, const std::string& name)
    {
        removeObserver(static_cast<const void*>(target), name);
    }
    void removeObserver(const void* target, const std::string& name);
    /// Removes every registration of the target; returns how many.
    int removeAllObservers(Ref* target) { return removeAllObservers(static_cast<const void*>(target)); }
    int removeAllObservers(const void* target);
    bool isObserved(Ref* target, const std::string& name) const
    {
        return isObserved(static_cast<const void*>(target), name);
    }
    bool isObserved(const void* target, const std::string& name) const;
    size_t getObserverCount() const { return m_observers.size(); }

    void postNotification(std::string_view name);
    void postNotification(std::string_view name, Ref* object);

private:
    struct Observer {
        const void* target;
        Handler handler;
        std::string name;
        Ref* sender;
        bool removed = false;
    };

    NotificationCenter() = default;

    using Snapshot = std::vector<std::shared_ptr<Observer>>;

    std::vector<std::shared_ptr<Observer>> m_observers;
    /// The observers of the post at each depth, kept with their room (a post then allocates nothing).
    std::vector<std::unique_ptr<Snapshot>> m_snapshots;
    size_t m_depth = 0;
};

} // namespace engine
