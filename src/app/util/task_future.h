#pragma once
// Hands the outcome of a coroutine out as a QFuture, the form every asynchronous operation of
// the app returns. The coroutine runs on by itself; the future carries its result or failure.

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>
#include <type_traits>

namespace corvella {

namespace detail {
template <class T> QCoro::Task<> relay(std::shared_ptr<QPromise<T>> promise, QCoro::Task<T> task) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            promise->addResult(co_await task);
    } catch (...) {
        promise->setException(std::current_exception());
    }
    promise->finish();
}
} // namespace detail

/// Starts waiting for `task` and returns a future of its outcome. The coroutine must own
/// everything it uses (take arguments by value): its frame outlives the call that made it.
template <class T> QFuture<T> toFuture(QCoro::Task<T> task) {
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    [[maybe_unused]] auto running = detail::relay(promise, std::move(task));
    return future;
}

} // namespace corvella
