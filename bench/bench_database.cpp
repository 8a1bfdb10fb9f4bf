// The database where the user waits: the first start (copying the pristine catalogue into
// place) and the ranked search that runs at every keystroke.

#include "catalogue_generator.h"
#include "dao/database_util.h"

#include <QCoreApplication>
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
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_RankedSearch)->Unit(benchmark::kMillisecond);

void BM_SimpleSearch(benchmark::State &state) { search(state, QStringLiteral("3.24.0")); }
BENCHMARK(BM_SimpleSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
