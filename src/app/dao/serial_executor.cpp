/*
 * One thread, started in the constructor, takes jobs from a mutex-guarded deque in FIFO order and
 * runs each outside the lock; the destructor sets m_stopping and joins it.
 */
#include "dao/serial_executor.h"

namespace corvella {

// m_thread is declared after the mutex, the queue and the flag, so they already exist when loop()
// starts on the new thread.
SerialExecutor::SerialExecutor() : m_thread([this] { loop(); }) {}

SerialExecutor::~SerialExecutor() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialExecutor::enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void SerialExecutor::loop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Returns only when stopping is set and the queue is empty, so jobs queued before
            // destruction still run.
            if (m_queue.empty())
                return;
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        task();
    }
}

} // namespace corvella
