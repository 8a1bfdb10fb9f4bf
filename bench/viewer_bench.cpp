// The knot viewer playing at full speed, in the real app over the real catalogue, rendered
// offscreen in a phone-sized portrait window: what one displayed frame costs the process in CPU
// time, and whether the window keeps 60 frames a second while the knot changes its picture on
// every tick. One benchmark iteration is one displayed frame (wall time from one frame swap to
// the next); the counters give the figures over the whole run:
//   fps                  displayed frames per second of wall time
//   cpu_ms_per_frame     CPU time of the whole process (UI and render threads) per displayed frame
//   late_frames_pct      share of frame intervals longer than 1.5 frames of a 60 Hz display
//   knot_frames_per_swap knot pictures the clock moved on per displayed frame (1 or more: the
//                        picture changes on every frame)
//   holds_60fps          1 when fps is at least 57 and under 1 % of the frames are late
//
// Runs on the offscreen platform, so the scene graph is Qt Quick's software backend: every
// displayed frame is raster work on the CPU, a worst case next to a phone's GPU.

#include "page/knot_detail_page.h"
#include "running_app_bench.h"
#include "service/database_service.h"
#include "util/asset_bundle.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace corvella;
using namespace corvella::bench;
using namespace Qt::StringLiterals;

namespace {

/// The app of the run; main lets it go before the application, as the host does.
std::unique_ptr<RunningApp> runningApp;

/// The app, started once for every benchmark of the run, with the viewer at full speed and the
/// sequence starting again at once when it has finished.
RunningApp &app() {
    if (!runningApp) {
        auto started = startApp(AssetBundle::defaultRoot());
        started->saveSetting(u"speedfactor"_s, u"1.00"_s);
        started->saveSetting(u"continuous_loop"_s, u"true"_s);
        started->saveSetting(u"repeat_delay"_s, u"0.0"_s);
        runningApp = std::move(started);
    }
    return *runningApp;
}

/// Opens the first knot of the list of all knots as its row does, and waits for its viewer.
KnotDetailWidgetState *openFirstKnot(RunningApp &running, QPointer<QQuickItem> &page) {
    const QList<Knot> knots =
        test::await(locator().lookup<DatabaseService>().getItemsInCategory(u"ALL"_s, u"en_us"_s));
    if (knots.isEmpty())
        return nullptr;
    page = openKnot(running, knots.first());
    KnotDetailWidgetState *viewer = nullptr;
    test::waitUntil([&] {
        auto *state = page ? page->findChild<KnotDetailPageState *>() : nullptr;
        viewer = state ? state->viewer() : nullptr;
        return viewer != nullptr;
    });
    test::waitUntil([] { return false; }, 1000); // the page has slid in
    return viewer;
}

/// Counts the window's frame swaps and the viewer's picture changes.
struct FrameCounter {
    FrameCounter(QQuickWindow *window, KnotDetailWidgetState *viewer) {
        swapped = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { ++swaps; }, Qt::DirectConnection);
        changed =
            QObject::connect(viewer, &KnotDetailWidgetState::frameChanged, viewer, [this] { ++pictures; });
    }
    ~FrameCounter() {
        QObject::disconnect(swapped);
        QObject::disconnect(changed);
    }
    /// Runs the event loop until the next frame has been swapped.
    void waitForSwap() {
        const qint64 seen = swaps;
        while (swaps == seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::atomic<qint64> swaps = 0;
    qint64 pictures = 0;
    QMetaObject::Connection swapped, changed;
};

void playAtFullSpeed(benchmark::State &state, bool fullTurn) {
    RunningApp &running = app();
    QPointer<QQuickItem> page;
    KnotDetailWidgetState *viewer = openFirstKnot(running, page);
    if (!viewer) {
        state.SkipWithError("the knot viewer did not appear");
        return;
    }
    if (fullTurn) {
        viewer->onModeAction(); // the turn's sheet is loaded now
        QElapsedTimer waiting;
        waiting.start();
        while (!viewer->hasTurn() && waiting.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!viewer->hasTurn()) {
            state.SkipWithError("the turn's sheet did not arrive");
            return;
        }
    }
    FrameCounter counter(running.window, viewer);
    for (int i = 0; i < 30; ++i) // warm-up: textures made, caches filled
        counter.waitForSwap();

    const qint64 picturesBefore = counter.pictures;
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    qint64 late = 0;
    for (auto _ : state) {
        QElapsedTimer frame;
        frame.start();
        counter.waitForSwap();
        const double seconds = double(frame.nsecsElapsed()) / 1e9;
        if (seconds > 1.5 / 60.0)
            ++late;
        state.SetIterationTime(seconds);
    }
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    const double frames = double(state.iterations());
    const double fps = frames / wallSeconds;
    const double latePct = 100.0 * double(late) / frames;
    state.counters["fps"] = fps;
    state.counters["cpu_ms_per_frame"] = 1000.0 * (processCpuSeconds() - cpuBefore) / frames;
    state.counters["late_frames_pct"] = latePct;
    state.counters["knot_frames_per_swap"] = double(counter.pictures - picturesBefore) / frames;
    state.counters["holds_60fps"] = fps >= 57.0 && latePct < 1.0 ? 1 : 0;
    closeKnot(running, page);
}

void BM_ViewerSequenceFullSpeed(benchmark::State &state) {
    playAtFullSpeed(state, false);
}
BENCHMARK(BM_ViewerSequenceFullSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ViewerTurnFullSpeed(benchmark::State &state) {
    playAtFullSpeed(state, true);
}
BENCHMARK(BM_ViewerTurnFullSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char **argv) {
    return bench::runAppBenchmarks(argc, argv, runningApp);
}
