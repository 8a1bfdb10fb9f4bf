/*
 * Checks one sprite sheet: an image whose size is read from its PNG or WebP header without
 * decoding it, and a JSON frame table giving each frame's rectangle. checkSheet finds both files
 * under assets/sprites, returns at once when either is missing or unreadable, checks the image
 * against kMaxSheetSide and hands the table to checkFrameTable. That function checks each item's
 * keys, whether the item lies inside the sheet and whether names repeat; with a FrameNaming it
 * also calls checkNaming so that the names must form the numbered sequence. Findings are returned
 * as problem lines and are not thrown.
 */
#include "catalogue/sheet_checks.h"

#include "catalogue/app_facts.h"
#include "catalogue/check_report.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QSet>

#include <algorithm>

namespace corvella::catalogue {

namespace {

// A non-object value fails, and each key must be a JSON number; a "w" written as the text "64"
// fails.
bool numbers(const QJsonValue &value, const QStringList &keys) {
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    return std::all_of(keys.begin(), keys.end(),
                       [&](const QString &k) { return object.value(k).isDouble(); });
}

/// The keys of a frame-table item that are absent or of the wrong kind.
QStringList badItemKeys(const QJsonObject &item) {
    // All faulty keys of an item are collected, so one message names every one of them.
    const QStringList xywh{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"),
                           QStringLiteral("h")};
    QStringList bad;
    if (!item.value(QStringLiteral("filename")).isString())
        bad << QStringLiteral("filename");
    for (const QString &key : {QStringLiteral("frame"), QStringLiteral("spriteSourceSize")})
        if (!numbers(item.value(key), xywh))
            bad << key;
    for (const QString &key : {QStringLiteral("rotated"), QStringLiteral("trimmed")})
        if (!item.value(key).isBool())
            bad << key;
    if (!numbers(item.value(QStringLiteral("sourceSize")), {QStringLiteral("w"), QStringLiteral("h")}))
        bad << QStringLiteral("sourceSize");
    if (!numbers(item.value(QStringLiteral("pivot")), {QStringLiteral("x"), QStringLiteral("y")}))
        bad << QStringLiteral("pivot");
    return bad;
}

/// The sheet pixels a frame occupies: its rectangle, turned when the picture is stored rotated.
QRectF storedRect(const QJsonObject &item) {
    // Called only for items that passed badItemKeys, so every value read here has the right kind.
    const QJsonObject f = item.value(QStringLiteral("frame")).toObject();
    const double w = f.value(QStringLiteral("w")).toDouble(), h = f.value(QStringLiteral("h")).toDouble();
    const bool rotated = item.value(QStringLiteral("rotated")).toBool();
    return QRectF(f.value(QStringLiteral("x")).toDouble(), f.value(QStringLiteral("y")).toDouble(),
                  rotated ? h : w, rotated ? w : h);
}

void checkNaming(QStringList &problems, const QString &asset, const QStringList &names,
                 const FrameNaming &naming) {
    const auto count = names.size();
    // With minFrames and maxFrames both 3 and two names, the line reads "2 frames, 3 wanted".
    if (count < naming.minFrames || count > naming.maxFrames) {
        const QString wanted = naming.minFrames == naming.maxFrames
                                   ? QString::number(naming.minFrames)
                                   : QStringLiteral("at least %1").arg(naming.minFrames);
        problems << QStringLiteral("%1: %2 frames, %3 wanted").arg(asset).arg(count).arg(wanted);
    }
    // The viewer counts the names and plays key_0001.png up to that count: any gap or stray
    // name means a frame it asks for is not there.
    const QSet<QString> present(names.begin(), names.end());
    QSet<QString> expected;
    QStringList missing, stray;
    // The expected names run from 1 to the count of names found: a_0001, a_0002 and a_0005 give
    // a_0003 missing and a_0005 stray.
    for (int n = 1; n <= count; ++n) {
        expected.insert(frameName(naming.key, n));
        if (!present.contains(frameName(naming.key, n)))
            missing << frameName(naming.key, n);
    }
    for (const QString &name : names)
        if (!expected.contains(name))
            stray << name;
    reportMissing(problems, asset, QStringLiteral("frames missing from the numbered sequence:"), missing);
    reportMissing(problems, asset, QStringLiteral("frames outside the numbered sequence:"), stray);
}

} // namespace

QString frameName(const QString &key, int number) {
    // Padded to four digits: "bowline" and 7 give "bowline_0007.png"; 12345 keeps all five digits.
    return QStringLiteral("%1_%2.png").arg(key).arg(number, 4, 10, QLatin1Char('0'));
}

std::optional<QSize> pngSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // These 24 bytes hold the 8-byte signature, the chunk length, the "IHDR" type at 12, and the
    // width and height at 16 and 20.
    const QByteArray head = file.read(24);
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (head.size() < 24 || !head.startsWith(signature) || head.mid(12, 4) != "IHDR")
        return std::nullopt;
    // PNG stores these fields big-endian; the uchar casts keep bytes of 0x80 and above from
    // sign-extending.
    const auto bigEndian = [&](int at) {
        return int((uchar(head[at]) << 24) | (uchar(head[at + 1]) << 16) | (uchar(head[at + 2]) << 8) |
                   uchar(head[at + 3]));
    };
    return QSize(bigEndian(16), bigEndian(20));
}

std::optional<QSize> webpSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // 30 bytes reach the last field read, the three VP8X height bytes at 27 to 29.
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("RIFF") || head.mid(8, 4) != "WEBP")
        return std::nullopt;
    // Little-endian: the value is built from the highest byte down.
    const auto little = [&](int at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | uchar(head[at + i]);
        return value;
    };
    // The first chunk type follows the 12-byte RIFF header.
    const QByteArray chunk = head.mid(12, 4);
    if (chunk == "VP8X") // extended (a lossy picture with alpha): the canvas size less one
        return QSize(int(little(24, 3)) + 1, int(little(27, 3)) + 1);
    if (chunk == "VP8 ") // plain lossy: 14 bits each after the key frame's start code
        return QSize(int(little(26, 2) & 0x3fff), int(little(28, 2) & 0x3fff));
    if (chunk == "VP8L") { // lossless: 14 bits each, less one, after the signature byte
        // One 32-bit word holds width less one in its low 14 bits and height less one in the next
        // 14.
        const quint32 bits = little(21, 4);
        return QSize(int(bits & 0x3fff) + 1, int((bits >> 14) & 0x3fff) + 1);
    }
    return std::nullopt;
}

QStringList checkFrameTable(const QByteArray &json, QSize sheetSize, const QString &asset,
                            const std::optional<FrameNaming> &naming, QStringList *names) {
    QStringList problems;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error or a missing or non-array "frames" gives this single problem and no other
    // checks run.
    if (error.error != QJsonParseError::NoError ||
        !document.object().value(QStringLiteral("frames")).isArray())
        return {asset + QStringLiteral(": not a frame table (a JSON object with a \"frames\" array)")};
    const QJsonArray items = document.object().value(QStringLiteral("frames")).toArray();
    QStringList found, malformed, outside, twice;
    const QRectF sheet(QPointF(0, 0), QSizeF(sheetSize));
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A non-object item becomes an empty object and is reported with all seven keys as bad.
        const QJsonObject item = items.at(i).toObject();
        if (const QStringList bad = badItemKeys(item); !bad.isEmpty()) {
            // Items are numbered from 0, e.g. "item 3 (frame pivot)"; such an item adds no name.
            malformed << QStringLiteral("item %1 (%2)").arg(i).arg(bad.join(u' '));
            continue;
        }
        const QString name = item.value(QStringLiteral("filename")).toString();
        // found keeps only first occurrences, so checkNaming and `names` see each name once.
        if (found.contains(name))
            twice << name;
        else
            found << name;
        // A frame reaching past the sheet's width or height is reported.
        if (!sheet.contains(storedRect(item)))
            outside << name;
    }
    reportMissing(problems, asset, QStringLiteral("items with keys missing or of the wrong kind:"),
                  malformed);
    reportMissing(problems, asset, QStringLiteral("frames listed twice:"), twice);
    reportMissing(problems, asset, QStringLiteral("frames outside the sheet image:"), outside);
    // Malformed items never reach found, so they can also show as gaps in the numbered sequence.
    if (naming)
        checkNaming(problems, asset, found, *naming);
    // `names` is filled even when there are problems.
    if (names)
        *names = found;
    return problems;
}

QStringList checkSheet(const QString &assetRoot, const QString &base, SheetFormat format,
                       const std::optional<FrameNaming> &naming, QStringList *names) {
    const bool webp = format == SheetFormat::webp;
    // The relative path is what messages show; assetRoot is prefixed only for file access.
    const QString image = QStringLiteral("assets/sprites/%1.%2").arg(base, webp ? u"webp" : u"png");
    const QString table = QStringLiteral("assets/sprites/%1.json").arg(base);
    const std::optional<QSize> size = webp ? webpSize(assetRoot + u'/' + image) : pngSize(assetRoot + u'/' + image);
    QFile tableFile(assetRoot + u'/' + table);
    QStringList problems;
    if (!size)
        problems << image + (webp ? QStringLiteral(": missing or not a WebP") : QStringLiteral(": missing or not a PNG"));
    if (!tableFile.open(QIODevice::ReadOnly))
        problems << table + QStringLiteral(": missing");
    // Both missing-file problems are reported together; without a size and a table nothing more
    // can be checked.
    if (!problems.isEmpty())
        return problems;
    if (size->width() > kMaxSheetSide || size->height() > kMaxSheetSide)
        problems << QStringLiteral("%1: %2 x %3 pixels, more than %4 on a side")
                        .arg(image)
                        .arg(size->width())
                        .arg(size->height())
                        .arg(kMaxSheetSide);
    // A sheet that is too large still has its table checked.
    return problems + checkFrameTable(tableFile.readAll(), *size, table, naming, names);
}

} // namespace corvella::catalogue
