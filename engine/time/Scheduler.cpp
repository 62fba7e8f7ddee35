/*
 * Calls per-frame updates and timers with a scaled frame time, while letting callbacks change the
 * schedule they are called from. During update() the entry lists are never shrunk: removal sets a
 * flag, new updates go to a pending list and new timers to the end of theirs. compact() then
 * merges and erases when the pass is over, or right away when none is running. Pausing is kept
 * both per entry and per target, so it also covers work scheduled later.
 */
#include "engine/time/Scheduler.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

struct Scheduler::UpdateEntry {
    void* target;
    int priority;
    unsigned long sequence;
    SchedulerCallback callback;
    bool paused;
    bool removed = false;
};

struct Scheduler::TimerEntry {
    void* target;
    std::string key;
    SchedulerCallback callback;
    float interval;
    // Calls after the first one: 2 means three calls in all, since timesFired is compared before
    // it is raised (0, 1, then 2 >= 2 removes the timer).
    unsigned int repeat;
    float delay;
    bool paused;
    unsigned long sequence;
    // Time gathered towards the next call; what is left after a call is carried over.
    double elapsed = 0.0;
    unsigned int timesFired = 0;
    // True from the start for a timer without a delay.
    bool delayDone = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Tells whether pauseTarget was called for this target, even if it has no entries; new entries
// take their paused state from this as well.
bool Scheduler::targetPausedFlag(void* target) const
{
    return std::find(m_pausedTargets.begin(), m_pausedTargets.end(), target) != m_pausedTargets.end();
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerCallback callback)
{
    // Entries marked as removed do not count, so a callback can unschedule a target and schedule
    // it again within one pass.
    if (isUpdateScheduled(target))
        return;
    auto entry = std::make_unique<UpdateEntry>(
        UpdateEntry{target, priority, ++m_sequence, std::move(callback), paused || targetPausedFlag(target)});
    if (m_updating > 0) {
        m_pendingUpdates.push_back(std::move(entry));
        return;
    }
    // Keep the list sorted by priority, then order of scheduling.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                                [](const auto& a, const auto& b) { return a->priority < b->priority; });
    // upper_bound places the entry after those of equal priority: with -1, 0, 0, 5 in the list, a
    // new 0 goes in just before the 5.
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::mergePendingUpdates()
{
    // The pending list is in order of scheduling, so inserting from front to back keeps that order
    // among equal priorities.
    for (auto& entry : m_pendingUpdates) {
        if (entry->removed)
            continue;
        auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                                    [](const auto& a, const auto& b) { return a->priority < b->priority; });
        m_updates.insert(pos, std::move(entry));
    }
    m_pendingUpdates.clear();
}

// The visitor is instantiated for both entry types, so it may use only members they share, such as
// target, paused and removed.
template <class Visit>
void Scheduler::forEachEntry(Visit visit)
{
    for (auto& entry : m_updates)
        visit(*entry);
    for (auto& entry : m_pendingUpdates)
        visit(*entry);
    for (auto& entry : m_timers)
        visit(*entry);
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (auto& entry : m_updates)
        if (entry->target == target)
            entry->removed = true;
    for (auto& entry : m_pendingUpdates)
        if (entry->target == target)
            entry->removed = true;
    compact();
}

bool Scheduler::isUpdateScheduled(void* target) const
{
    for (const auto& entry : m_updates)
        if (!entry->removed && entry->target == target)
            return true;
    for (const auto& entry : m_pendingUpdates)
        if (!entry->removed && entry->target == target)
            return true;
    return false;
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key)
{
    ENGINE_ASSERT(!key.empty(), "a timer needs a key");
    // The timer keeps its first callback, repeat count, delay and elapsed time. With 0.6 s elapsed
    // of 1 s, a new interval of 0.5 makes it fire in the next update that reaches it unpaused.
    for (auto& entry : m_timers) {
        if (!entry->removed && entry->target == target && entry->key == key) {
            // Already scheduled: only the interval changes.
            entry->interval = std::max(interval, 0.0f);
            return;
        }
    }
    auto entry = std::make_unique<TimerEntry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = std::max(interval, 0.0f);
    entry->repeat = repeat;
    entry->delay = std::max(delay, 0.0f);
    entry->delayDone = entry->delay <= 0.0f;
    entry->paused = paused || targetPausedFlag(target);
    entry->sequence = ++m_sequence;
    // Appending may move the vector's storage but not the entries, so the entry pointer update()
    // is holding stays valid.
    m_timers.push_back(std::move(entry));
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto& entry : m_timers)
        if (entry->target == target && entry->key == key)
            entry->removed = true;
    compact();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    for (const auto& entry : m_timers)
        if (!entry->removed && entry->target == target && entry->key == key)
            return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    forEachEntry([target](auto& entry) {
        if (entry.target == target)
            entry.removed = true;
    });
    // The pause is forgotten too, so later work for the same pointer does not start paused because
    // of it.
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
    compact();
}

void Scheduler::unscheduleAll()
{
    forEachEntry([](auto& entry) { entry.removed = true; });
    m_pausedTargets.clear();
    compact();
}

void Scheduler::pauseTarget(void* target)
{
    if (!targetPausedFlag(target))
        m_pausedTargets.push_back(target);
    forEachEntry([target](auto& entry) {
        if (entry.target == target)
            entry.paused = true;
    });
}

void Scheduler::resumeTarget(void* target)
{
    // Clears the flag on each entry of the target, including those that were scheduled as paused.
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
    forEachEntry([target](auto& entry) {
        if (entry.target == target)
            entry.paused = false;
    });
}

bool Scheduler::isTargetPaused(void* target) const
{
    // Without a pauseTarget call, the first live entry found answers for the target: updates
    // first, then pending ones, then timers.
    if (targetPausedFlag(target))
        return true;
    for (const auto& entry : m_updates)
        if (!entry->removed && entry->target == target)
            return entry->paused;
    for (const auto& entry : m_pendingUpdates)
        if (!entry->removed && entry->target == target)
            return entry->paused;
    for (const auto& entry : m_timers)
        if (!entry->removed && entry->target == target)
            return entry->paused;
    return false;
}

void Scheduler::compact()
{
    // update() walks the lists by index and holds pointers to entries, so nothing may be erased or
    // inserted until the pass ends.
    if (m_updating > 0)
        return;
    mergePendingUpdates();
    std::erase_if(m_updates, [](const auto& e) { return e->removed; });
    std::erase_if(m_timers, [](const auto& e) { return e->removed; });
}

void Scheduler::update(float dt)
{
    dt *= m_timeScale;
    // A count, not a flag: if a callback calls update() itself, only the outermost pass compacts.
    ++m_updating;

    // Updates scheduled during the pass wait in the pending list; removed ones stay marked until the end.
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* entry = m_updates[i].get();
        if (entry->removed || entry->paused)
            continue;
        entry->callback(dt);
    }

    // Timers scheduled during the pass are appended: only those present at its start run.
    const std::size_t timerCount = m_timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        TimerEntry* entry = m_timers[i].get();
        if (entry->removed || entry->paused)
            continue;
        entry->elapsed += dt;
        // Tolerance for rounding in the summed frame times, so that a call due in this frame does
        // not slip to the next.
        const double eps = ActionInterval::kTimeEpsilon;
        if (!entry->delayDone) {
            if (entry->elapsed + eps < entry->delay)
                continue;
            // The time beyond the delay counts towards the interval: with delay 1, interval 0.5
            // and a first frame of 1.75, the timer is called for the delay, then once more below,
            // and keeps 0.25.
            entry->elapsed -= entry->delay;
            entry->delayDone = true;
            entry->callback(entry->delay);
            if (entry->removed)
                continue;
            // With repeat 0 the call after the delay is also the last.
            if (entry->timesFired++ >= entry->repeat && entry->repeat != kRepeatForever) {
                entry->removed = true;
                continue;
            }
            // A once-per-frame timer has had its call for this frame; going on would call it a
            // second time.
            if (entry->interval <= 0.0f) {
                entry->elapsed = 0.0;
                continue;
            }
        }
        if (entry->interval <= 0.0f) {
            // Once per frame, with the frame time.
            entry->elapsed = 0.0;
            entry->callback(dt);
            if (!entry->removed && entry->repeat != kRepeatForever && entry->timesFired++ >= entry->repeat)
                entry->removed = true;
            continue;
        }
        // Fire once per elapsed interval, keeping the remainder, so timing does not depend on the frame length.
        while (!entry->removed && !entry->paused && entry->elapsed + eps >= entry->interval) {
            // Taken off before the callback, which receives the interval and not the frame time.
            // Interval 0.5 and a frame of 1.25 give two calls and leave 0.25. The loop looks at
            // removed and paused again each time, because the callback may have changed them.
            entry->elapsed -= entry->interval;
            entry->callback(entry->interval);
            if (!entry->removed && entry->repeat != kRepeatForever && entry->timesFired++ >= entry->repeat)
                entry->removed = true;
        }
    }

    // Lowered first, as compact() returns at once while a pass is counted.
    --m_updating;
    compact();
}

} // namespace engine
