// Runs jobs on a few threads while the caller prepares the next ones. At most `waiting` jobs wait at a time
// (add() blocks until there is room), so a fast producer does not hold every job's data at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace assetgen {

class WorkerQueue {
public:
    WorkerQueue(int threads, int waiting);
    /// Lets the queued jobs run to their end; failures not collected by finish() are dropped.
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void add(std::function<void()> job);
    /// Waits until every job added has run, then throws the failure of the first-added job that failed.
    void finish();

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<std::size_t, std::function<void()>>> m_jobs; // with the order they were added in
    std::size_t m_waiting;
    std::size_t m_added = 0;
    std::size_t m_done = 0;
    bool m_stopping = false;
    std::size_t m_failedJob = 0;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_threads;
};

} // namespace assetgen
