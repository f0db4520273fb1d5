#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A counting semaphore on standard primitives, so that thread checkers see the
// hand-over between a test and the engine's threads.
class TestSemaphore
{
public:
    void release(int n = 1)
    {
        // Notify under the lock: the waiter may destroy the semaphore as soon as it wakes.
        std::lock_guard<std::mutex> locker(m_mutex);
        m_count += n;
        m_wake.notify_all();
    }
    bool tryAcquire(int n, int timeoutMs)
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        if (!m_wake.wait_for(locker, std::chrono::milliseconds(timeoutMs), [&] { return m_count >= n; }))
            return false;
        m_count -= n;
        return true;
    }
    void acquire()
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        m_wake.wait(locker, [&] { return m_count >= 1; });
        --m_count;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_count = 0;
};
