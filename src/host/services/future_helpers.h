#pragma once
// Failures of desktop services that answer at once where the phone would answer over a
// platform channel: they travel inside the future, as the phone's would.

#include <QFuture>

#include <exception>
#include <stdexcept>

namespace corvella::host {

/// A future that has already failed with a runtime_error carrying the message.
template <class T> QFuture<T> failedFuture(const QString &message) {
    return QtFuture::makeExceptionalFuture<T>(
        std::make_exception_ptr(std::runtime_error(message.toStdString())));
}

} // namespace corvella::host
