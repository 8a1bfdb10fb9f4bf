#pragma once
// Continuations that belong to an object. QFuture::then(context, …) keeps only a weak pointer to
// its context and checks it on whatever thread finishes the future; once the context is gone a
// debug build stops on Qt's assertion, and a release build still races its destruction. Here the
// continuation rides on a QFutureWatcher that is a child of the context: destroying the context
// unhooks the watcher from the future (under the future's lock) and drops anything it has
// already posted, so nothing runs against a destroyed object, or registers with one.

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace corvella {

/// Calls `handler(done)` with the finished future on `context`'s thread, unless `context` has
/// been destroyed by then. Does not take the future's continuation: other work may chain on it.
template <class T, class Handler> void whenFinished(const QFuture<T> &future, QObject *context, Handler handler) {
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, handler]() mutable {
        const QFuture<T> done = watcher->future();
        watcher->deleteLater();
        handler(done);
    });
    watcher->setFuture(future);
}

/// Rethrows the failure of a finished future; a future cancelled without one (its promise
/// dropped unfinished) fails as well, so a caller never reads a result that is not there.
template <class T> void throwIfFailed(QFuture<T> done) {
    done.waitForFinished(); // rethrows a stored exception
    if constexpr (!std::is_void_v<T>) {
        if (done.resultCount() == 0)
            throw std::runtime_error("the operation was cancelled");
    } else if (done.isCanceled()) {
        throw std::runtime_error("the operation was cancelled");
    }
}

/// Calls `onValue(result)` when the future succeeded and `onFailure()` otherwise (failed or
/// cancelled), on `context`'s thread and only while `context` lives.
template <class T, class OnValue, class OnFailure>
void whenResult(const QFuture<T> &future, QObject *context, OnValue onValue, OnFailure onFailure) {
    whenFinished(future, context, [onValue, onFailure](QFuture<T> done) mutable {
        try {
            throwIfFailed(done);
        } catch (...) {
            onFailure();
            return;
        }
        if constexpr (std::is_void_v<T>)
            onValue();
        else
            onValue(done.result());
    });
}

/// As above, when a failure changes nothing.
template <class T, class OnValue> void whenResult(const QFuture<T> &future, QObject *context, OnValue onValue) {
    whenResult(future, context, std::move(onValue), [] {});
}

} // namespace corvella
