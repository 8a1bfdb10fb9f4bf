#pragma once
// Runs a blocking job (a file read, a PNG decode) on Qt's shared thread pool, so the UI thread
// never waits for it. The future carries the job's result or whatever it threw.
// fulfil() is the one place a job's outcome goes into a promise; the database worker uses it too.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

namespace corvella {

/// Runs the job and completes the promise with its result or what it threw.
template <class Result, class Job> void fulfil(QPromise<Result> &promise, Job &job) {
    try {
        if constexpr (std::is_void_v<Result>)
            job();
        else
            promise.addResult(job());
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

template <class Job> auto runOnPool(Job job) -> QFuture<std::invoke_result_t<Job>> {
    using Result = std::invoke_result_t<Job>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, job = std::move(job)]() mutable { fulfil(*promise, job); });
    return future;
}

} // namespace corvella
