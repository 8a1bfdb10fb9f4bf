#pragma once
// One worker thread that runs queued jobs strictly in the order they were queued.
// Each job's result travels back in a QFuture; awaiting it on the UI thread resumes there.

#include "util/run_on_pool.h"

#include <QFuture>
#include <QPromise>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace corvella {

class SerialExecutor {
public:
    SerialExecutor();
    /// Runs the jobs already queued, then stops the thread.
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor &) = delete;
    SerialExecutor &operator=(const SerialExecutor &) = delete;

    /// Queues a job; its return value or exception completes the future.
    template <class Job> auto run(Job job) -> QFuture<std::invoke_result_t<Job>> {
        using Result = std::invoke_result_t<Job>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        enqueue([promise, job = std::move(job)]() mutable { fulfil(*promise, job); });
        return future;
    }

    /// True when called from the worker thread itself.
    bool isWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void enqueue(std::function<void()> task);
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace corvella
