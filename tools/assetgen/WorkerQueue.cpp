/*
 * Hands jobs from one deque to a fixed set of threads. One mutex guards the queue, the counters
 * and the stored failure, and one condition variable announces every change to them. Jobs
 * themselves run with the mutex released.
 */
#include "WorkerQueue.h"

#include <algorithm>

namespace assetgen {

WorkerQueue::WorkerQueue(int threads, int waiting) : m_waiting(static_cast<std::size_t>(std::max(1, waiting)))
{
    for (int i = 0; i < std::max(1, threads); ++i)
        m_threads.emplace_back([this] { work(); });
}

WorkerQueue::~WorkerQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerQueue::add(std::function<void()> job)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.size() < m_waiting; });
    m_jobs.emplace_back(m_added++, std::move(job));
    lock.unlock();
    // Producers, workers and finish() all sleep on this one condition, so waking a single thread
    // could pick one that has nothing to do.
    m_changed.notify_all();
}

void WorkerQueue::finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_done == m_added; });
    // Taking the failure out clears it, so a later finish() doesn't throw it again.
    if (std::exception_ptr failure = std::exchange(m_failure, nullptr))
        std::rethrow_exception(failure);
}

void WorkerQueue::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // stopping, and nothing left
        auto [index, job] = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        m_changed.notify_all(); // room for add()
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // The lowest index wins: if job 5 fails first and job 2 later, job 2's failure replaces
        // it.
        if (failure && (!m_failure || index < m_failedJob)) {
            m_failure = failure;
            m_failedJob = index;
        }
        ++m_done;
        m_changed.notify_all();
    }
}

} // namespace assetgen
