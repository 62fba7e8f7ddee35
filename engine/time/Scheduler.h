#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using SchedulerCallback = std::function<void(float)>;

/// Runs per-frame updates and timers with the injected frame time.
///
/// A frame: every per-frame update in order of priority (lower first; equal priorities
/// in order of scheduling), then every timer in order of scheduling. Targets are plain
/// pointers that are not retained: whoever schedules must unschedule before the target
/// dies (Node does so in cleanup and in its destructor). Scheduling and unscheduling
/// from inside a callback is safe; what is scheduled during a frame first runs next frame.
class Scheduler {
public:
    static constexpr unsigned int kRepeatForever = UINT_MAX - 1;
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs one frame.
    void update(float dt);

    /// Per-frame update of a target; a second call for the same target changes nothing.
    void scheduleUpdate(void* target, int priority, bool paused, SchedulerCallback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    /// A timer: first call after `delay` (or `interval` when delay is 0), then every
    /// `interval` seconds, `repeat` more times (kRepeatForever for ever). Interval 0
    /// means once per frame. Scheduling an existing key again changes its interval.
    void schedule(SchedulerCallback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(SchedulerCallback callback, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    /// Multiplies every frame time (1 by default).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    struct UpdateEntry;
    struct TimerEntry;

    void compact();
    void mergePendingUpdates();
    /// Calls `visit` with every update entry (pending ones too) and every timer entry.
    template <class Visit>
    void forEachEntry(Visit visit);
    bool targetPausedFlag(void* target) const;

    // Entries live on the heap so that they stay put while a callback changes the lists; a frame walks the lists by
    // index, removal only marks an entry until the pass ends, and updates scheduled during a frame wait in
    // m_pendingUpdates (sorted insertion would shift the list being walked).
    std::vector<std::unique_ptr<UpdateEntry>> m_updates;
    std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates;
    std::vector<std::unique_ptr<TimerEntry>> m_timers;
    std::vector<void*> m_pausedTargets;
    unsigned long m_sequence = 0;
    float m_timeScale = 1.0f;
    int m_updating = 0;
};

} // namespace engine
