// Cold start: from launching a process to a fully shown home screen (tabs read, the first
// tab's rows and icons drawn) over the real catalogue. Each iteration is a new process: this
// program starts itself in child mode, which loads the app library into a fresh QML engine
// with desktop-like platform services and quits on the first frame after the home screen is
// complete. Two figures: the very first start (the working database is made from the pristine
// copy) and a later start (it is opened as it is); and the later start beside a bare Qt Quick
// window of the same build (bare_window), to see what the app adds to the toolkit's own start.

#include "platform/app_entry.h"
#include "platform/platform_registry.h"
#include "platform/platform_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

const char *const childFlag = "--cold-start-child";

// --- child: the app, started as the host starts it ---

struct Sqlite : platform::SqliteService {
    explicit Sqlite(QString dir) : dir(std::move(dir)) {}
    QFuture<QString> databasesPath() override { return QtFuture::makeReadyFuture(dir); }
    QString dir;
};
struct Paths : platform::PathService {
    QFuture<QString> documentsDirectory() override { return QtFuture::makeReadyFuture(QDir::tempPath()); }
};
struct Device : platform::DeviceInfoService {
    QFuture<platform::DeviceFacts> deviceInfo() override {
        return QtFuture::makeReadyFuture(platform::DeviceFacts{u"desktop"_s, u"Linux"_s, u"6"_s});
    }
};
struct Package : platform::PackageInfoService {
    QFuture<platform::PackageFacts> packageInfo() override {
        return QtFuture::makeReadyFuture(platform::PackageFacts{u"9.6.5"_s, u"1"_s});
    }
};
struct UrlOpener : platform::UrlOpenerService {
    QFuture<bool> openUrl(const QUrl &) override { return QtFuture::makeReadyFuture(false); }
};
struct WakeLock : platform::WakeLockService {
    void enable() override {}
    void disable() override {}
};

QList<QQuickItem *> named(QQuickItem *root, const QString &name) {
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << named(child, name);
    }
    return found;
}

/// The home screen is complete once its tabs are read and the first tab shows its rows.
bool homeComplete(QQuickWindow *window) {
    QQuickItem *root = window->contentItem();
    const QList<QQuickItem *> homes = named(root, u"homePage"_s);
    if (homes.isEmpty() || !homes.first()->property("ready").toBool())
        return false;
    const QList<QQuickItem *> pages = named(homes.first(), u"categoryPage"_s);
    return !pages.isEmpty() && !named(pages.first(), u"categoryRow"_s).isEmpty();
}

int runChild(int argc, char **argv, const QString &dataDir) {
    QGuiApplication application(argc, argv);
    platform::PlatformRegistry registry;
    using namespace platform;
    registry.registrarFor(QString::fromLatin1(names::deviceInfo)).publish(std::make_shared<Device>());
    registry.registrarFor(QString::fromLatin1(names::packageInfo)).publish(std::make_shared<Package>());
    registry.registrarFor(QString::fromLatin1(names::paths)).publish(std::make_shared<Paths>());
    registry.registrarFor(QString::fromLatin1(names::sqlite)).publish(std::make_shared<Sqlite>(dataDir));
    registry.registrarFor(QString::fromLatin1(names::urlOpener)).publish(std::make_shared<UrlOpener>());
    registry.registrarFor(QString::fromLatin1(names::wakeLock)).publish(std::make_shared<WakeLock>());
    QQmlApplicationEngine engine;
    if (corvella_app_main(&registry, &engine) != 0)
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    bool complete = false;
    // Checked after every frame; the frame after the one that completed it has shown it.
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
        if (complete) {
            std::fflush(stdout);
            std::_Exit(0);
        }
        complete = homeComplete(window);
        window->requestUpdate();
    });
    QTimer::singleShot(30000, [] { std::_Exit(3); });
    return application.exec();
}

// --- parent: one child process per iteration ---

/// Runs `program` with `args` on the offscreen platform (unless told otherwise) and returns its
/// wall time in seconds, or a negative value when it failed.
double timeChild(const QString &program, const QStringList &args) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(u"QT_QPA_PLATFORM"_s))
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, args);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

/// Starts one child of the app over `dataDir` and returns its wall time in seconds, or a
/// negative value.
double timeOneStart(const QString &dataDir) {
    return timeChild(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag), dataDir});
}

/// The bare Qt Quick window built next to this program, to its first frame.
double timeBareWindow() {
    return timeChild(QCoreApplication::applicationDirPath() + u"/bare_window"_s, {});
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

void BM_ColdStartFirstRun(benchmark::State &state) {
    for (auto _ : state) {
        QTemporaryDir data; // a device that never ran the app
        const double seconds = timeOneStart(data.path());
        if (seconds < 0) {
            state.SkipWithError("the home screen was not shown (see the child's output)");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ColdStartFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ColdStartLaterRun(benchmark::State &state) {
    QTemporaryDir data;
    if (timeOneStart(data.path()) < 0) { // the first start makes the working database
        state.SkipWithError("the home screen was not shown (see the child's output)");
        return;
    }
    for (auto _ : state) {
        const double seconds = timeOneStart(data.path());
        if (seconds < 0) {
            state.SkipWithError("the home screen was not shown (see the child's output)");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ColdStartLaterRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// The app's later start beside a bare window of the same toolkit, style and platform, each
/// iteration one of each, in turn, so that both meet the same machine: what the app adds to
/// what any Qt Quick window costs. The iteration time is the app's; the counters give both
/// medians and their ratio.
void BM_ColdStartVersusBareWindow(benchmark::State &state) {
    QTemporaryDir data;
    if (timeOneStart(data.path()) < 0 || timeBareWindow() < 0) { // the working database; warm caches
        state.SkipWithError("a child did not show its window (see its output)");
        return;
    }
    std::vector<double> app, bare;
    for (auto _ : state) {
        bare.push_back(timeBareWindow());
        app.push_back(timeOneStart(data.path()));
        if (app.back() < 0 || bare.back() < 0) {
            state.SkipWithError("a child did not show its window (see its output)");
            return;
        }
        state.SetIterationTime(app.back());
    }
    state.counters["app_median_ms"] = 1000 * median(app);
    state.counters["bare_median_ms"] = 1000 * median(bare);
    state.counters["app_to_bare"] = median(app) / median(bare);
}
BENCHMARK(BM_ColdStartVersusBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char **argv) {
    if (argc >= 3 && qstrcmp(argv[1], childFlag) == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv); // for the child's path
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
