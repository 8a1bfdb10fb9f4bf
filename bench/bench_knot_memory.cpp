// What the app holds in memory over the shipped catalogue, in the running app offscreen in a
// phone-sized window: the resident set at the home screen, the most a knot screen adds while
// it is open (its two sprite sheets, their textures, the viewer), and what is still added once
// 20 knots have been opened one after another, each until its first picture is drawn, and
// closed again as the back button does. Resident sets are read after the heap has handed back
// what is free, and the last one after the script engine has collected its garbage.
//
// Counters, in MiB: home_mib, max_added_open_mib, added_after_closing_mib, and
// added_after_first_mib (what stays once the first knot is closed: what is made once, such as
// the knot screen's compiled components, apart from what piles up knot by knot).

#include "running_app_bench.h"
#include "service/database_service.h"
#include "util/asset_bundle.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace corvella;
using namespace corvella::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int kOpened = 20;

std::unique_ptr<RunningApp> runningApp;

void BM_MemoryOpeningAndClosingKnots(benchmark::State &state) {
    runningApp = startApp(AssetBundle::defaultRoot());
    RunningApp &running = *runningApp;
    const QList<Knot> knots =
        test::await(locator().lookup<DatabaseService>().getItemsInCategory(u"ALL"_s, u"en_us"_s));
    if (knots.size() < kOpened) {
        state.SkipWithError("the catalogue has fewer knots than are opened");
        return;
    }
    for (auto _ : state) {
        collectGarbage(running);
        const double home = residentMiB();
        double maxAdded = 0;
        for (int i = 0; i < kOpened; ++i) {
            const QPointer<QQuickItem> page = openKnot(running, knots[i]);
            if (!waitForKnotPicture(page)) {
                state.SkipWithError(
                    (u"no picture of "_s + knots[i].image + u" was drawn"_s).toUtf8().constData());
                return;
            }
            SwapCounter(running.window).waitForSwap(true);
            maxAdded = std::max(maxAdded, residentMiB() - home);
            if (!closeKnot(running, page)) {
                state.SkipWithError("a knot screen did not close");
                return;
            }
            if (i == 0) { // what the first knot screen leaves: caches made once, not per knot
                collectGarbage(running);
                state.counters["added_after_first_mib"] = residentMiB() - home;
            }
        }
        collectGarbage(running);
        state.counters["home_mib"] = home;
        state.counters["max_added_open_mib"] = maxAdded;
        state.counters["added_after_closing_mib"] = residentMiB() - home;
    }
}
BENCHMARK(BM_MemoryOpeningAndClosingKnots)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    return bench::runAppBenchmarks(argc, argv, runningApp);
}
