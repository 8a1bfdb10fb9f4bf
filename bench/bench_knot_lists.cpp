// The knot lists where the user waits, in the running app over a catalogue of 200 knots (the
// shipped ones and numbered copies of them, with their names, texts and icons), offscreen in a
// phone-sized window, in English:
//
//   BM_SearchKeystrokeToDrawnList  one iteration per typed character of "bowline" and "hitch":
//                                  from the key press to the frame that shows the answer of
//                                  the search for the new text, each row with its icon and
//                                  lines
//                                  (median_ms, worst_ms per keystroke)
//   BM_ScrollAllKnots              the all-knots tab flicked from its top to its bottom: the
//                                  time between two displayed frames while it moves
//                                  (median_ms, worst_ms, late_frames_pct over 1.5 frames of
//                                  60 Hz, cpu_ms_per_frame of the whole process)
//
// Runs on the offscreen platform, so the scene graph is Qt Quick's software backend: every
// frame is raster work on the CPU, a worst case next to a phone's GPU.

#include "grown_catalogue.h"
#include "running_app_bench.h"
#include "service/database_service.h"
#include "util/asset_bundle.h"
#include "util/async_value.h"
#include "widget/list/knot_search.h"

#include <QGuiApplication>
#include <QMutex>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>

using namespace corvella;
using namespace corvella::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int kKnots = 200;
const QString kLang = u"en_us"_s;

std::unique_ptr<RunningApp> runningApp;

RunningApp &app() {
    static QTemporaryDir assets; // outlives the app: main lets the app go first
    if (!runningApp)
        runningApp = startApp(writeGrownCatalogue(assets.path(), AssetBundle::defaultRoot(), kKnots, kLang));
    return *runningApp;
}

QList<qint64> idsOf(const QList<Knot> &knots) {
    QList<qint64> ids;
    for (const Knot &knot : knots)
        ids << knot.knotId;
    return ids;
}

/// Whether `view` lists exactly the knots `ids`, and every row built so far shows its knot
/// with its texts loaded.
bool shows(QQuickItem *view, const QList<qint64> &ids) {
    if (view->property("count").toInt() != ids.size())
        return false;
    const QList<QQuickItem *> rows = RunningApp::knotRows(view);
    return !ids.isEmpty() == !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [&](QQuickItem *row) {
        const int index = row->property("index").toInt();
        if (index < 0) // a row of the previous answer, about to be deleted
            return true;
        return index < ids.size() && row->property("knot").value<Knot>().knotId == ids[index] &&
               row->isEnabled();
    });
}

/// Opens the search as Ctrl+F does; its page, or null.
QQuickItem *openSearch(RunningApp &running) {
    QTest::keyClick(running.window, Qt::Key_F, Qt::ControlModifier);
    if (!spinUntil([&] { return running.currentPage()->objectName() == u"knotSearch"_s; }))
        return nullptr;
    QQuickItem *page = running.currentPage();
    QQuickItem *field = RunningApp::itemsBelow(page, u"searchField"_s).value(0);
    return spinUntil([&] { return field->hasActiveFocus(); }) ? page : nullptr;
}

void BM_SearchKeystrokeToDrawnList(benchmark::State &state) {
    RunningApp &running = app();
    QQuickItem *page = openSearch(running);
    if (!page) {
        state.SkipWithError("the search page did not open");
        return;
    }
    QQuickItem *field = RunningApp::itemsBelow(page, u"searchField"_s).value(0);
    QQuickItem *view = RunningApp::itemsBelow(page, u"knotListView"_s).value(0);
    AsyncValue *answer = page->findChild<KnotSearchState *>()->answer();
    // The query of the new text has started (the list may show the same rows before and after).
    bool queried = false;
    const auto watch =
        QObject::connect(answer, &AsyncValue::changed, view, [&] { queried = queried || answer->loading(); });
    auto &db = locator().lookup<DatabaseService>();
    const QList<qint64> everyKnot = idsOf(test::await(db.getItemsInCategory(u"ALL"_s, kLang)));

    // What the list must show after each keystroke, asked for before anything is timed.
    struct Keystroke {
        QChar key;
        QList<qint64> rows;
        bool startsWord;
    };
    std::vector<Keystroke> keystrokes;
    for (const QString &word : {u"bowline"_s, u"hitch"_s})
        for (qsizetype n = 1; n <= word.size(); ++n)
            keystrokes.push_back({word[n - 1],
                                  idsOf(test::await(db.getItemsInCategory(u"SEARCH"_s, kLang, word.left(n)))),
                                  n == 1});

    SwapCounter frames(running.window, true); // a keystroke may change no pixel of the list
    std::vector<double> ms;
    size_t next = 0;
    for (auto _ : state) {
        const Keystroke &k = keystrokes[next++ % keystrokes.size()];
        if (k.startsWord) { // a new word in an empty field, every knot listed
            field->setProperty("text", QString());
            if (!spinUntil([&] { return !answer->loading() && shows(view, everyKnot); })) {
                state.SkipWithError("the emptied search did not list every knot");
                break;
            }
            frames.waitForSwap(true);
        }
        queried = false;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(running.window, k.key.toLatin1());
        const bool answered = spinUntil([&] { return queried && !answer->loading() && shows(view, k.rows); });
        if (!answered || !frames.waitForSwap(true)) {
            state.SkipWithError("the search did not list its answer");
            break;
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        ms.push_back(seconds * 1000);
        state.SetIterationTime(seconds);
    }
    const Spread spread = Spread::of(ms);
    state.counters["median_ms"] = spread.median;
    state.counters["worst_ms"] = spread.worst;
    QObject::disconnect(watch);
    running.back();
}
BENCHMARK(BM_SearchKeystrokeToDrawnList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

/// Shows the home tab of the list of every knot, as a tap on its tab does, and returns its
/// list view, or null.
QQuickItem *showAllKnotsTab(RunningApp &running) {
    const QVariantList tabs = running.item(u"homePage"_s)->property("tabs").toList();
    for (qsizetype i = 0; i < tabs.size(); ++i)
        if (tabs[i].toMap().value(u"key"_s).toString() == u"ALL"_s) {
            running.item(u"homeTabs"_s)->setProperty("currentIndex", int(i));
            QQuickItem *list = nullptr;
            if (spinUntil([&] { return (list = running.knotList(u"ALL"_s)) && running.onScreen(list); }))
                return RunningApp::itemsBelow(list, u"knotListView"_s).value(0);
        }
    return nullptr;
}

/// The times at which the window swapped its frames; the render thread may be the one adding.
struct SwapTimes {
    explicit SwapTimes(QQuickWindow *window) {
        clock.start();
        connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                QMutexLocker lock(&mutex);
                ns.push_back(clock.nsecsElapsed());
            },
            Qt::DirectConnection);
    }
    ~SwapTimes() { QObject::disconnect(connection); }
    std::vector<qint64> taken() {
        QMutexLocker lock(&mutex);
        return std::exchange(ns, {});
    }

    QElapsedTimer clock;
    QMutex mutex;
    std::vector<qint64> ns;
    QMetaObject::Connection connection;
};

void BM_ScrollAllKnots(benchmark::State &state) {
    RunningApp &running = app();
    QQuickItem *view = showAllKnotsTab(running);
    if (!view || !spinUntil([&] { return view->property("count").toInt() == kKnots; })) {
        state.SkipWithError("the all-knots tab did not list the catalogue");
        return;
    }
    for (auto _ : state) {
        QMetaObject::invokeMethod(view, "positionViewAtBeginning");
        SwapCounter frames(running.window);
        for (int i = 0; i < 10; ++i) // the rows at the top are built and drawn
            frames.waitForSwap(true);
        SwapTimes swaps(running.window);
        const double cpuBefore = processCpuSeconds();
        const bool reachedEnd = spinUntil(
            [&] {
                if (view->property("atYEnd").toBool())
                    return true;
                if (!view->property("moving").toBool()) // a finger flicks up again
                    QMetaObject::invokeMethod(view, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -2500));
                return false;
            },
            30000);
        const double cpu = processCpuSeconds() - cpuBefore;
        const std::vector<qint64> times = swaps.taken();
        if (!reachedEnd || times.size() < 2) {
            state.SkipWithError("the list did not scroll to its end");
            return;
        }
        std::vector<double> ms;
        for (size_t i = 1; i < times.size(); ++i)
            ms.push_back(double(times[i] - times[i - 1]) / 1e6);
        const Spread spread = Spread::of(ms);
        const auto late = std::count_if(ms.begin(), ms.end(), [](double m) { return m > 1.5 * 1000 / 60; });
        state.SetIterationTime(double(times.back() - times.front()) / 1e9);
        state.counters["frames"] = double(ms.size());
        state.counters["median_ms"] = spread.median;
        state.counters["worst_ms"] = spread.worst;
        state.counters["late_frames_pct"] = 100.0 * double(late) / double(ms.size());
        state.counters["cpu_ms_per_frame"] = 1000 * cpu / double(ms.size());
    }
}
BENCHMARK(BM_ScrollAllKnots)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    return bench::runAppBenchmarks(argc, argv, runningApp);
}
