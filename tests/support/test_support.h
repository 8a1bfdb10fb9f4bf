#pragma once
// Helpers shared by the tests: waiting for futures on the event loop, fixture paths.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <stdexcept>

// Readable failure messages for Qt's strings and variants.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace corvella::test {

/// Root folder holding assets/knots.db built from the fixture catalogue.
QString fixtureAssetRoot();
/// tests/fixtures in the source tree.
QString fixturePath(const QString &name);

/// Spins the event loop until the future is finished; fails loudly after the timeout.
template <class T> void waitForFinished(const QFuture<T> &future, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!future.isFinished()) {
        if (timer.elapsed() > timeoutMs)
            throw std::runtime_error("future did not finish in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

/// Waits for the future and yields its result, rethrowing its failure.
template <class T> T await(QFuture<T> future, int timeoutMs = 10000) {
    waitForFinished(future, timeoutMs);
    if constexpr (std::is_void_v<T>)
        future.waitForFinished(); // rethrows a stored failure
    else
        return future.result();
}

/// The message of the failure a future finished with, or an empty text if it succeeded.
template <class T> QString failureOf(QFuture<T> future, int timeoutMs = 10000) {
    try {
        await(future, timeoutMs);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

/// Spins the event loop until the predicate holds; false after the timeout.
template <class Pred> bool waitUntil(Pred pred, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace corvella::test
