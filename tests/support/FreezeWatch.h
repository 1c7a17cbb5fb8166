#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the test with a message when the thread that made it is held past
// the limit, before it lets go of it: a frozen GUI thread would otherwise
// leave the test to the runner's timeout, with no word on where it stood.
class FreezeWatch
{
public:
    FreezeWatch(const char *what, int limitMs = 30000)
        : m_thread([this, what, limitMs] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_released; }))
                qFatal("Held for more than %d ms: %s", limitMs, what);
        })
    {
    }

    ~FreezeWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_released = false;
    std::thread m_thread;
};
