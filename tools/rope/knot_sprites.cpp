// knot_sprites: the build's knot-picture tool.
//
//   knot_sprites knot --knot FILE --sprites DIR --work DIR [--cache DIR] [--size N] [--threads N]
//       checks and draws one knot (or copies it from the cache): DIR/<key>.webp/.json and
//       <key>360.webp/.json in the sprite folder, its icon and crossing report in the work folder,
//       and <key>.stamp there last. A knot file without a model is skipped with a warning.
//   knot_sprites collect --knots DIR --work DIR --sprites DIR [--art DIR]
//       the icon sheet (every knot's icon and every PNG in <art>/category-icons) and
//       crossings.json, rewritten only when their bytes change.
//   knot_sprites contact --knots DIR --sprites DIR --out DIR
//       one contact sheet per knot from its sheets: every 6th tying frame and every 9th turn
//       frame, on white and on #121212.

#include "rope/contact_sheet.h"
#include "rope/knot_pictures.h"
#include "rope/model_json.h"
#include "rope/rope_source_hash.h"
#include "rope/rope_steps.h"
#include "rope/sheet_packer.h"
#include "rope/sheet_reader.h"
#include "rope/sprite_cache.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <cstdio>
#include <exception>

using namespace corvella::rope;

namespace {

// Bump to draw every knot again when something outside this folder's sources changes the
// pictures (a library upgrade, say). Source changes here are caught by the source hash.
constexpr const char *kRendererVersion = "1";

using Args = QMap<QString, QString>;

Args parseArgs(const QStringList &args) {
    Args out;
    for (qsizetype i = 2; i + 1 < args.size(); i += 2)
        out.insert(args[i], args[i + 1]);
    return out;
}

QString need(const Args &a, const char *name) {
    const QString v = a.value(QLatin1String(name));
    if (v.isEmpty())
        throw std::runtime_error(std::string("missing ") + name);
    return v;
}

void writeIfChanged(const QString &path, const QByteArray &bytes) {
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return;
    old.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeStamp(const QString &work, const QString &key, const QByteArray &text) {
    QDir().mkpath(work);
    writeIfChanged(work + QLatin1Char('/') + key + QStringLiteral(".stamp"), text + '\n');
}

// A knot without a model leaves nothing behind from an earlier model.
void removeOutputs(const QString &key, const QString &sprites, const QString &work) {
    for (const QString &f : spriteFiles(key))
        QFile::remove(sprites + QLatin1Char('/') + f);
    QFile::remove(work + QLatin1Char('/') + iconFile(key));
    QFile::remove(work + QLatin1Char('/') + reportFile(key));
}

// The step boundaries go into the tying sheet's frame table after drawing or copying it: they
// follow the model's steps, which are not part of the pictures' cache key.
void writeStepEnds(const RopeModel &model, const QString &key, const QString &sprites, int travelFrames) {
    const QString path = sprites + QLatin1Char('/') + key + QStringLiteral(".json");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray table = f.readAll();
    f.close();
    writeIfChanged(path, withStepEnds(table, stepEndFrames(model, key, travelFrames, frameCount(table))));
}

int knotCommand(const Args &a) {
    const QString path = need(a, "--knot"), sprites = need(a, "--sprites"), work = need(a, "--work");
    const QString cache = a.value(QStringLiteral("--cache"));
    PictureOptions options;
    options.size = a.value(QStringLiteral("--size"), QString::number(options.size)).toInt();
    options.threads = a.value(QStringLiteral("--threads"), QStringLiteral("2")).toInt();
    KnotSource source;
    try {
        source = readKnotFile(path);
    } catch (const ModelError &e) {
        std::fprintf(stderr, "error: knot model %s\n", e.what());
        return 1;
    }
    const QString key = source.key;
    if (!source.model) {
        std::fprintf(stderr, "warning: %s has no \"model\" yet; no pictures drawn\n", qPrintable(path));
        removeOutputs(key, sprites, work);
        writeStamp(work, key, "skipped: no model");
        return 0;
    }
    const QString hash = cacheKey(key, source.pictureBytes, QStringLiteral(CORVELLA_ROPE_SOURCE_HASH "/") + QLatin1String(kRendererVersion),
                                  QStringLiteral("size=%1").arg(options.size));
    QStringList files = spriteFiles(key), dirs;
    for (int i = 0; i < files.size(); ++i)
        dirs << sprites;
    files << iconFile(key) << reportFile(key);
    dirs << work << work;
    if (!cache.isEmpty() && restoreFromCache(cache, hash, files, dirs)) {
        std::printf("%s: copied from the sprite cache\n", qPrintable(key));
    } else {
        QElapsedTimer timer;
        timer.start();
        try {
            const KnotPictures pictures = drawKnot(*source.model, key, options);
            if (!pictures.fault.empty())
                throw ModelError(pictures.fault);
            writeKnot(pictures, key, sprites, work);
        } catch (const ModelError &e) {
            std::fprintf(stderr, "error: knot model %s\n", e.what());
            return 1;
        }
        if (!cache.isEmpty()) {
            storeInCache(cache, hash, files, dirs);
            pruneCache(cache, files.first());
        }
        std::printf("%s: drawn in %.1f s\n", qPrintable(key), timer.elapsed() / 1000.0);
    }
    try {
        writeStepEnds(*source.model, key, sprites, options.travelFrames);
    } catch (const ModelError &e) {
        std::fprintf(stderr, "error: knot model %s\n", e.what());
        return 1;
    }
    writeStamp(work, key, hash.toLatin1());
    return 0;
}

QStringList knotKeys(const QString &knotsDir) {
    QStringList keys;
    for (const QString &f : QDir(knotsDir).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        keys << knotKey(f);
    return keys;
}

QByteArray pngBytes(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int collectCommand(const Args &a) {
    const QString knots = need(a, "--knots"), work = need(a, "--work"), sprites = need(a, "--sprites");
    std::vector<QImage> icons;
    QStringList names;
    QJsonObject report;
    for (const QString &key : knotKeys(knots)) {
        const QImage icon(work + QLatin1Char('/') + iconFile(key));
        if (!icon.isNull()) {
            icons.push_back(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            names << key + QStringLiteral(".png");
        }
        QFile r(work + QLatin1Char('/') + reportFile(key));
        if (r.open(QIODevice::ReadOnly))
            report.insert(key, QJsonDocument::fromJson(r.readAll()).object());
    }
    const QDir art(a.value(QStringLiteral("--art")) + QStringLiteral("/category-icons"));
    if (!a.value(QStringLiteral("--art")).isEmpty() && art.exists())
        for (const QString &f : art.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
            icons.push_back(QImage(art.filePath(f)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
            names << f;
        }
    QDir().mkpath(sprites);
    const PackedSheet sheet = packFrames(icons, names);
    writeIfChanged(sprites + QStringLiteral("/iconsheet.png"), pngBytes(sheet.image));
    writeIfChanged(sprites + QStringLiteral("/iconsheet.json"), frameTableJson(sheet, QStringLiteral("iconsheet.png")));
    writeIfChanged(sprites + QStringLiteral("/crossings.json"), QJsonDocument(report).toJson());
    return 0;
}

int contactCommand(const Args &a) {
    const QString knots = need(a, "--knots"), sprites = need(a, "--sprites"), out = need(a, "--out");
    QDir().mkpath(out);
    int written = 0;
    for (const QString &key : knotKeys(knots)) {
        const QString base = sprites + QLatin1Char('/') + key;
        if (!QFileInfo::exists(base + QStringLiteral(".webp")))
            continue;
        const auto sequence = unpackSheet(base + QStringLiteral(".webp"), base + QStringLiteral(".json"));
        const auto turn = unpackSheet(base + QStringLiteral("360.webp"), base + QStringLiteral("360.json"));
        contactSheet(sequence, 6, turn, 9, 160).save(out + QLatin1Char('/') + key + QStringLiteral(".png"), "PNG");
        ++written;
    }
    std::printf("%d contact sheets in %s\n", written, qPrintable(out));
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString command = args.value(1);
    try {
        const Args a = parseArgs(args);
        if (command == QLatin1String("knot"))
            return knotCommand(a);
        if (command == QLatin1String("collect"))
            return collectCommand(a);
        if (command == QLatin1String("contact"))
            return contactCommand(a);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: knot_sprites %s: %s\n", qPrintable(command), e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: knot_sprites knot|collect|contact ... (see the top of knot_sprites.cpp)\n");
    return 2;
}
