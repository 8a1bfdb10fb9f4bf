#pragma once
// What the benchmarks of the running app share: starting it in a phone-sized window in
// English, opening and closing knots as the lists do, waiting for drawn frames without
// spinning, and the figures they report (CPU time, resident set, median and worst).

#include "model/knot.h"
#include "model/sprite_sheet.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "support/running_app.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

namespace corvella::bench {

using test::RunningApp;

inline double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/// The resident set of this process in MiB, after handing freed heap back to the system so
/// that what is counted is what is still held.
inline double residentMiB() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The app over `assetRoot` in a 412 x 915 window, at its home screen in English.
inline std::unique_ptr<RunningApp> startApp(const QString &assetRoot) {
    auto app = std::make_unique<RunningApp>(assetRoot);
    app->window->resize(412, 915);
    if (!app->waitForHome() || !app->item(QStringLiteral("homePage"))->property("ready").toBool())
        throw std::runtime_error("the home screen did not appear");
    locator().lookup<SettingsService>().saveLanguage(QStringLiteral("en_us"));
    app->waitForSetting(QStringLiteral("language"), QStringLiteral("en_us"));
    return app;
}

/// Runs the event loop until `done` holds, waking at least every millisecond, without
/// spinning; false after the timeout.
template <class Pred> bool spinUntil(Pred done, int timeoutMs = 10000) {
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(1);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

/// Counts the frames the window swaps, or with `rendered` every frame the scene graph renders:
/// a frame that changed no pixel is rendered but, on the software backend, not swapped.
class SwapCounter {
public:
    explicit SwapCounter(QQuickWindow *window, bool rendered = false) : m_window(window) {
        const auto count = [this] { ++m_swaps; };
        m_connection =
            rendered
                ? QObject::connect(window, &QQuickWindow::afterRendering, window, count, Qt::DirectConnection)
                : QObject::connect(window, &QQuickWindow::frameSwapped, window, count, Qt::DirectConnection);
    }
    ~SwapCounter() { QObject::disconnect(m_connection); }
    SwapCounter(const SwapCounter &) = delete;
    SwapCounter &operator=(const SwapCounter &) = delete;

    qint64 swaps() const { return m_swaps; }
    /// Runs the event loop until a frame after this call has been swapped; with `request`, asks
    /// for one first (when nothing else would draw).
    bool waitForSwap(bool request = false, int timeoutMs = 2000) {
        const qint64 seen = m_swaps;
        if (request)
            m_window->requestUpdate();
        return spinUntil([&] { return m_swaps > seen; }, timeoutMs);
    }

private:
    QQuickWindow *m_window;
    std::atomic<qint64> m_swaps = 0;
    QMetaObject::Connection m_connection;
};

/// Opens `knot` as its list row does and returns its page (null when it did not open).
inline QPointer<QQuickItem> openKnot(RunningApp &app, const Knot &knot) {
    const QVariantMap args{{QStringLiteral("knot"), QVariant::fromValue(knot)},
                           {QStringLiteral("title"), knot.transText},
                           {QStringLiteral("langCode"), QStringLiteral("en_us")}};
    QVariant opened;
    QMetaObject::invokeMethod(app.window, "openRoute", Q_RETURN_ARG(QVariant, opened),
                              Q_ARG(QVariant, QStringLiteral("/KnotDetailPage")), Q_ARG(QVariant, args),
                              Q_ARG(QVariant, QVariant()));
    return opened.value<QQuickItem *>();
}

/// Waits until the knot page shows its first picture.
inline bool waitForKnotPicture(const QPointer<QQuickItem> &page, int timeoutMs = 10000) {
    return spinUntil(
        [&] {
            QQuickItem *frame =
                page ? RunningApp::itemsBelow(page, QStringLiteral("knotFrame")).value(0) : nullptr;
            return frame && frame->property("texture").value<SpriteFrame>().isValid();
        },
        timeoutMs);
}

/// Goes back from a knot page as the back button does and waits until the page is gone.
inline bool closeKnot(RunningApp &app, const QPointer<QQuickItem> &page) {
    QMetaObject::invokeMethod(app.window, "back");
    return spinUntil([&] { return page.isNull() && app.depth() == 1; });
}

/// What is left once the script engine has collected its garbage and the scene graph has
/// drawn a few frames without the closed pages.
inline void collectGarbage(RunningApp &app) {
    app.engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SwapCounter frames(app.window);
    for (int i = 0; i < 3; ++i)
        frames.waitForSwap(true, 1000);
}

/// Median and worst of a set of samples.
struct Spread {
    double median = 0, worst = 0;
    static Spread of(std::vector<double> samples) {
        if (samples.empty())
            return {};
        std::sort(samples.begin(), samples.end());
        return {samples[samples.size() / 2], samples.back()};
    }
};

/// The main of a benchmark program over the running app, offscreen unless a platform is set;
/// `app` (started by the benchmarks) goes before the application object does.
inline int runAppBenchmarks(int argc, char **argv, std::unique_ptr<RunningApp> &app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset();
    return 0;
}

} // namespace corvella::bench
