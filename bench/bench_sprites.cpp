// Sprite sheets where the viewer waits: loading a knot-sized 4096 x 4096 sheet (PNG decode and
// frame table, then the texture upload into a window), opening every real knot to its first
// drawn frame, and switching the frame a TextureButton shows, as the animation does on every
// tick.
//
// Runs on the offscreen platform, so the scene graph is Qt Quick's software backend: "upload"
// is the conversion into the backend's pixmap, and rendering is raster work on the CPU.

#include "service/image_service.h"
#include "service/sprite_sheet_loader.h"
#include "widget/texture_button.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGTexture>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

constexpr int kSheet = 4096;
constexpr int kCell = 512; // an 8 x 8 grid: 64 frames, every third one stored turned
const QString kKey = u"bench"_s;

QJsonObject rect(double x, double y, double w, double h) {
    return {{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}};
}

/// A rope-like stroke per frame (antialiased, shaded), so the PNG compresses like a real sheet.
void paintFrame(QPainter &p, const QRect &cell, QRandomGenerator &random) {
    QPainterPath rope(QPointF(cell.left() + 20, cell.center().y()));
    for (int i = 0; i < 3; ++i)
        rope.cubicTo(cell.left() + random.bounded(cell.width()), cell.top() + random.bounded(cell.height()),
                     cell.left() + random.bounded(cell.width()), cell.top() + random.bounded(cell.height()),
                     cell.left() + random.bounded(cell.width()), cell.top() + random.bounded(cell.height()));
    QLinearGradient shade(cell.topLeft(), cell.bottomRight());
    shade.setColorAt(0, QColor(0xd8, 0xa0, 0x50));
    shade.setColorAt(1, QColor(0x70, 0x40, 0x18));
    p.setPen(QPen(QBrush(shade), 28, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rope);
}

/// Writes assets/sprites/bench.{png,json} under `root`.
void writeSheet(const QString &root) {
    QImage sheet(kSheet, kSheet, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(7);
    QJsonArray frames;
    for (int n = 0; n < (kSheet / kCell) * (kSheet / kCell); ++n) {
        const QRect cell((n % 8) * kCell, (n / 8) * kCell, kCell, kCell);
        paintFrame(p, cell.adjusted(8, 8, -8, -8), random);
        const bool rotated = n % 3 == 0;
        frames << QJsonObject{{u"filename"_s, frameName(kKey, n + 1)},
                              {u"frame"_s, rect(cell.x(), cell.y(), kCell - 16, kCell - 16)},
                              {u"rotated"_s, rotated},
                              {u"trimmed"_s, true},
                              {u"spriteSourceSize"_s, rect(8, 8, kCell - 16, kCell - 16)},
                              {u"sourceSize"_s, QJsonObject{{u"w"_s, kCell}, {u"h"_s, kCell}}},
                              {u"pivot"_s, QJsonObject{{u"x"_s, 0.5}, {u"y"_s, 0.5}}}};
    }
    p.end();
    QDir(root).mkpath(u"assets/sprites"_s);
    sheet.save(root + u"/assets/sprites/bench.webp"_s, "WEBP", 90); // lossy, as the knots' sheets
    QFile table(root + u"/assets/sprites/bench.json"_s);
    table.open(QIODevice::WriteOnly);
    table.write(QJsonDocument(QJsonObject{{u"frames"_s, frames}}).toJson());
    table.close();
    // The full-turn sheet of the same knot: the same pixels and table under its own name.
    for (const QString &type : {u".webp"_s, u".json"_s})
        QFile::copy(root + u"/assets/sprites/bench"_s + type, root + u"/assets/sprites/bench360"_s + type);
}

const AssetBundle &assets() {
    static QTemporaryDir dir;
    static const AssetBundle bundle = [] {
        writeSheet(dir.path());
        return AssetBundle(dir.path());
    }();
    return bundle;
}

std::shared_ptr<SpriteSheet> loadSheet() {
    return buildSpriteSheet(assets(), decodeSheetImage(assets(), u"assets/sprites/bench.webp"_s),
                            u"assets/sprites/bench.json"_s);
}

/// A window rendered by hand into an image, so a benchmark decides when a frame is drawn.
struct ManualWindow {
    explicit ManualWindow(QSize size) : target(size, QImage::Format_ARGB32_Premultiplied) {
        window.resize(size);
        window.contentItem()->setSize(size);
        // The software backend draws into a paint device and needs no initialize().
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&target));
    }
    /// updatePaintNode of every changed item.
    void sync() {
        control.polishItems();
        control.beginFrame();
        control.sync();
    }
    /// sync, then draw.
    void render() {
        sync();
        control.render();
        control.endFrame();
    }

    QImage target;
    QQuickRenderControl control;
    QQuickWindow window{&control};
};

void BM_LoadSheetWithTable(benchmark::State &state) {
    assets();
    for (auto _ : state)
        benchmark::DoNotOptimize(loadSheet());
    state.counters["frames"] = double(loadSheet()->frameCount());
}
BENCHMARK(BM_LoadSheetWithTable)->Unit(benchmark::kMillisecond)->Iterations(5);

/// On the software backend the "texture" shares the sheet's pixels; a GPU backend copies them.
void BM_UploadSheetTexture(benchmark::State &state) {
    const QImage image = loadSheet()->image()->image();
    QQuickWindow window; // a real window of the offscreen platform
    window.resize(256, 256);
    window.show();
    while (!window.isExposed())
        QCoreApplication::processEvents();
    for (auto _ : state) {
        std::unique_ptr<QSGTexture> texture(window.createTextureFromImage(image));
        if (!texture || texture->textureSize() != QSize(kSheet, kSheet))
            state.SkipWithError("no texture made");
    }
}
BENCHMARK(BM_UploadSheetTexture)->Unit(benchmark::kMicrosecond);

/// Both sheets of a made-up knot through ImageService, decoded side by side on the pool, then
/// the first frame drawn, which uploads the sequence sheet's texture.
void BM_LoadKnotSpritesAndDrawFirstFrame(benchmark::State &state) {
    ImageService images(assets());
    ManualWindow w(QSize(512, 512));
    for (auto _ : state) {
        KnotSprites sprites = images.loadSpriteSheets(kKey).result();
        TextureButton button(sprites.sprites->frame(frameName(kKey, 1)), QSizeF(512, 512),
                             w.window.contentItem());
        w.render();
        button.setParentItem(nullptr);
        sprites.release();
        w.render(); // drops the node and with it the texture
    }
}
BENCHMARK(BM_LoadKnotSpritesAndDrawFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Every knot of the built catalogue as its screen opens it: the tying sheet through
/// ImageService (the turn's is loaded only when the turn is asked for), then the first frame
/// drawn. One pass over all knots; the counters give the median and the worst knot (letting the
/// sheet go is not timed).
void BM_OpenEachKnotToFirstFrame(benchmark::State &state) {
    const QString root = AssetBundle::defaultRoot();
    QStringList keys = QDir(root + u"/assets/sprites"_s).entryList({u"*360.json"_s}, QDir::Files, QDir::Name);
    for (QString &key : keys)
        key.chop(QStringLiteral("360.json").size());
    if (keys.isEmpty()) {
        state.SkipWithError("no knot sheets under the asset root: build the assets first");
        return;
    }
    ImageService images{AssetBundle(root)};
    ManualWindow w(QSize(512, 512));
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const QString &key : keys) {
            QElapsedTimer clock;
            clock.start();
            const auto sequence = images.loadSequenceSheet(key).result();
            auto button = std::make_unique<TextureButton>(sequence->frame(frameName(key, 1)), QSizeF(512, 512),
                                                          w.window.contentItem());
            w.render();
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            button.reset();
            sequence->release();
            w.render();
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["knots"] = double(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}
BENCHMARK(BM_OpenEachKnotToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

double coveredShare(const QImage &image) {
    qsizetype covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    return double(covered) / double(image.width() * image.height());
}

void switchFrames(benchmark::State &state, bool render, bool change) {
    const auto sheet = loadSheet();
    QList<SpriteFrame> frames;
    for (int n = 1; n <= sheet->frameCount(); ++n)
        frames << sheet->frame(frameName(kKey, n));
    ManualWindow w(QSize(512, 512));
    w.target.fill(Qt::transparent);
    w.window.setColor(Qt::transparent);
    TextureButton button(frames.first(), QSizeF(512, 512), w.window.contentItem());
    w.render(); // the texture is made here, once
    qsizetype next = 0;
    for (auto _ : state) {
        if (change)
            button.setTexture(frames[++next % frames.size()]);
        if (render) {
            w.render();
        } else {
            w.sync();
            w.control.endFrame();
        }
    }
    state.SetItemsProcessed(state.iterations());
    if (render) // proof that frames were drawn: the share of the window the rope covers
        state.counters["covered%"] = 100.0 * coveredShare(w.target);
}

void BM_SwitchFrame_UpdatePaintNode(benchmark::State &state) {
    switchFrames(state, false, true);
}
BENCHMARK(BM_SwitchFrame_UpdatePaintNode)->Unit(benchmark::kMicrosecond);

void BM_SwitchFrame_Render512(benchmark::State &state) {
    switchFrames(state, true, true);
}
BENCHMARK(BM_SwitchFrame_Render512)->Unit(benchmark::kMicrosecond);

void BM_SameFrame_Render512(benchmark::State &state) {
    switchFrames(state, true, false);
}
BENCHMARK(BM_SameFrame_Render512)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the offscreen platform falls back to anyway; a render control has to be told.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
