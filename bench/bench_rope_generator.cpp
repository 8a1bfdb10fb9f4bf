// The knot picture generator on three representative knots of the catalogue, as the build runs
// it when a knot is not in the sprite cache: the knot file read, its tying and turn frames drawn
// at the build's frame size (tightening included), and its two sheets, its icon and its
// crossing report written. One iteration per knot; the figures are CPU seconds of the whole
// process (the drawing threads included) and wall seconds:
//   cpu_s       reading, drawing and writing
//   draw_cpu_s  drawing alone
//   frames      tying and turn frames drawn

#include "rope/knot_pictures.h"
#include "rope/model_json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace corvella::rope;

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

/// A tight loop, a hitch and a bend of two ropes.
const char *const kKnots[] = {"bowline", "clove_hitch", "water_knot"};

void generateKnot(benchmark::State &state, const QString &key) {
    const QString file = QStringLiteral(CORVELLA_CONTENT_DIR "/knots/") + key + QStringLiteral(".json");
    const PictureOptions options; // the frame size and threads of the build's knot_sprites
    for (auto _ : state) {
        QTemporaryDir out;
        QElapsedTimer wall;
        wall.start();
        const double cpuStart = processCpuSeconds();
        const KnotSource source = readKnotFile(file);
        if (!source.model) {
            state.SkipWithError("the knot has no model");
            return;
        }
        const double drawStart = processCpuSeconds();
        const KnotPictures pictures = drawKnot(*source.model, source.key, options);
        const double drawCpu = processCpuSeconds() - drawStart;
        writeKnot(pictures, source.key, out.path(), out.path());
        const double cpu = processCpuSeconds() - cpuStart;
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
        state.counters["cpu_s"] = cpu;
        state.counters["draw_cpu_s"] = drawCpu;
        state.counters["frames"] = double(pictures.sequence.size() + pictures.turn.size());
    }
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv); // as the build's knot_sprites runs
    for (const char *key : kKnots)
        benchmark::RegisterBenchmark((std::string("BM_GenerateKnot/") + key).c_str(), generateKnot,
                                     QString::fromLatin1(key))
            ->UseManualTime()
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
