// The database where the user waits: the first start (copying the pristine catalogue into
// place), the soundness check every start makes, and the ranked search that runs at every
// keystroke. Times are wall times: the work runs on the database's worker thread, so the CPU
// time of the thread that waits says nothing.

#include "catalogue_generator.h"
#include "app_config.h"
#include "dao/database_health.h"
#include "dao/database_util.h"
#include "util/asset_bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using corvella::DatabaseUtil;

namespace {

const QString &catalogueRoot() {
    static QTemporaryDir dir;
    static const QString root = [] {
        corvella::bench::writeCatalogue(dir.path());
        return dir.path();
    }();
    return root;
}

DatabaseUtil::Options optionsFor(const QString &dataDir, const QString &version = {}) {
    DatabaseUtil::Options options;
    options.databaseDirectory = [dataDir] { return dataDir; };
    options.assetRoot = catalogueRoot();
    if (!version.isEmpty())
        options.sqliteVersion = [version] { return version; };
    return options;
}

void BM_FirstStart(benchmark::State &state) {
    for (auto _ : state) {
        QTemporaryDir data;
        DatabaseUtil db(optionsFor(data.path()));
        db.open().waitForFinished();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The check of a sound working database copied from the pristine one under `assetRoot`:
/// argument 0 times PRAGMA quick_check alone, 1 the whole check of a start (open, integrity,
/// version, the tables, rows and settings the pristine database has).
void startCheck(benchmark::State &state, const QString &assetRoot) {
    using namespace corvella;
    const QString pristine = QDir(assetRoot).filePath(QStringLiteral("assets/knots.db"));
    if (!QFile::exists(pristine)) {
        state.SkipWithError("no catalogue built");
        return;
    }
    QTemporaryDir data;
    const QString working = data.filePath(QStringLiteral("knots.db"));
    QFile::copy(pristine, working);
    QFile::setPermissions(working, QFile::ReadOwner | QFile::WriteOwner);
    for (auto _ : state) {
        SqliteConnection db(working, SqliteConnection::Mode::ReadWrite);
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(db.query(QStringLiteral("PRAGMA quick_check")));
            continue;
        }
        const DatabaseHealth health = examineDatabase(db, AppConfig::dataVersion, [&] {
            SqliteConnection asset(pristine, SqliteConnection::Mode::ReadOnly);
            return DatabaseNeeds::of(asset);
        });
        if (health.damage != Damage::None)
            state.SkipWithError(health.detail.toUtf8().constData());
    }
    state.counters["bytes"] = double(QFile(working).size());
}

/// The catalogue the app ships, as the build generated it.
void BM_StartCheckShippedCatalogue(benchmark::State &state) { startCheck(state, corvella::AssetBundle::defaultRoot()); }
BENCHMARK(BM_StartCheckShippedCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// A catalogue of 150 knots with names in every language.
void BM_StartCheckLargeCatalogue(benchmark::State &state) { startCheck(state, catalogueRoot()); }
BENCHMARK(BM_StartCheckLargeCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void search(benchmark::State &state, const QString &version) {
    QTemporaryDir data;
    DatabaseUtil db(optionsFor(data.path(), version));
    db.open().waitForFinished();
    const QString queries[] = {QStringLiteral("b"), QStringLiteral("bo"), QStringLiteral("bowline h"),
                               QStringLiteral("1")};
    qsizetype rows = 0;
    for (auto _ : state)
        for (const QString &q : queries)
            rows += db.getItemsInCategory(QStringLiteral("SEARCH"), QStringLiteral("de_de"), q).result().size();
    state.counters["rows/query"] = double(rows) / double(state.iterations() * std::size(queries));
    state.SetItemsProcessed(state.iterations() * std::size(queries));
}

void BM_RankedSearch(benchmark::State &state) { search(state, {}); }
BENCHMARK(BM_RankedSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimpleSearch(benchmark::State &state) { search(state, QStringLiteral("3.24.0")); }
BENCHMARK(BM_SimpleSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
