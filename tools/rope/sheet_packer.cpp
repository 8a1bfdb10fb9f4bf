/*
 * Packs a knot's frames into one sprite sheet and writes it as a WebP image with a JSON frame
 * table. Each frame is trimmed to its opaque pixels. Sheet sizes are then tried from the smallest
 * area up until MaxRects places every padded frame, and pixels are copied in, turned clockwise
 * where the packer rotated them. The table records each frame's sheet rect, its turn, where the
 * trimmed part sat and the original size.
 */
#include "rope/sheet_packer.h"

#include "rope/max_rects.h"
#include "rope/webp_codec.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace corvella::rope {
namespace {

// Padding is added to each frame's width and height only when reserving space. Pictures go at the
// reserved rect's top left, so the gap falls to their right and below.
constexpr int kPadding = 2; // transparent gap between frames, against texture bleeding
constexpr int kStep = 64;   // sheet sides are multiples of this

struct Trimmed {
    QImage picture;
    QRect bounds;
};

// The result is all or nothing: one frame that does not fit rejects this size. Placements come
// back in frame order.
std::optional<std::vector<Placement>> tryPack(const std::vector<Trimmed> &items, int w, int h, bool rotate) {
    MaxRects bin(w, h, rotate);
    std::vector<Placement> out;
    for (const Trimmed &t : items) {
        auto p = bin.insert(t.bounds.width() + kPadding, t.bounds.height() + kPadding);
        if (!p)
            return std::nullopt;
        out.push_back(*p);
    }
    return out;
}

// Sheet sizes worth trying, smallest area first, squarer first among equals.
std::vector<QSize> candidateSizes(const std::vector<Trimmed> &items) {
    qint64 area = 0;
    int longest = 0;
    for (const Trimmed &t : items) {
        area += qint64(t.bounds.width() + kPadding) * (t.bounds.height() + kPadding);
        longest = std::max({longest, t.bounds.width() + kPadding, t.bounds.height() + kPadding});
    }
    // Keeps only sizes with enough area for all padded frames and a long side at least as long as
    // the longest padded side. These conditions are necessary but not sufficient, so tryPack still
    // decides.
    std::vector<QSize> sizes;
    for (int w = kStep; w <= kMaxSheetSide; w += kStep)
        for (int h = kStep; h <= kMaxSheetSide; h += kStep)
            if (qint64(w) * h >= area && std::max(w, h) >= longest)
                sizes.emplace_back(w, h);
    // Ties in area go to the squarer size, then to the lower height, so 128 × 64 comes before 64 ×
    // 128.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
        return std::make_tuple(qint64(a.width()) * a.height(), std::abs(a.width() - a.height()), a.height()) <
               std::make_tuple(qint64(b.width()) * b.height(), std::abs(b.width() - b.height()), b.height());
    });
    return sizes;
}

// Copies whole rows with no blending, so both images must hold 32-bit pixels and the picture must
// fit inside the sheet at `at`.
void blit(QImage &sheet, const QImage &picture, QPoint at) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(sheet.scanLine(at.y() + y)) + at.x();
        std::copy(src, src + picture.width(), dst);
    }
}

} // namespace

// Numbers are padded to four digits, so key "reef" with number 7 gives reef_0007.png.
QString sheetFrameName(const QString &key, int number) {
    return key + QLatin1Char('_') + QString::number(number).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".png");
}

QRect opaqueBounds(const QImage &image) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    // A fully transparent image gets a 1 × 1 box at the origin, so every frame still has a size to
    // place. The QPoint pair is inclusive at both corners.
    return x1 < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Pixel (x, y) moves to (h − 1 − y, x). The result is h wide and w high, and the top-left pixel
// ends up at the top right.
QImage turnClockwise(const QImage &picture) {
    const int w = picture.width(), h = picture.height();
    QImage out(h, w, picture.format());
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb *>(out.scanLine(x))[h - 1 - y] = row[x];
    }
    return out;
}

PackedSheet packSheet(const std::vector<QImage> &frames, const QString &key, bool allowRotation) {
    QStringList names;
    for (size_t i = 0; i < frames.size(); ++i)
        names.append(sheetFrameName(key, int(i) + 1));
    try {
        return packFrames(frames, names, allowRotation);
    } catch (const std::runtime_error &) {
        throw std::runtime_error("frames of " + key.toStdString() + " do not fit one 4096 x 4096 sheet");
    }
}

PackedSheet packSheetToFit(const std::vector<QImage> &frames, const QString &key) {
    std::vector<QImage> scaled = frames;
    // Makes up to nine tries, shrinking every frame to 90% of its current size after each failure.
    // The last try therefore uses about 43% of the original size (0.9⁸), and the ninth failure is
    // rethrown.
    for (int attempt = 0;; ++attempt) {
        try {
            return packSheet(scaled, key);
        } catch (const std::runtime_error &) {
            if (attempt == 8)
                throw;
        }
        for (QImage &f : scaled)
            f = f.scaled(f.size() * 0.9, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

PackedSheet packFrames(const std::vector<QImage> &frames, const QStringList &names, bool allowRotation) {
    std::vector<Trimmed> items;
    for (const QImage &f : frames) {
        const QImage image = f.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRect b = opaqueBounds(image);
        items.push_back({image.copy(b), b});
    }
    for (const QSize size : candidateSizes(items)) {
        const auto placed = tryPack(items, size.width(), size.height(), allowRotation);
        if (!placed)
            continue;
        PackedSheet sheet{QImage(size, QImage::Format_ARGB32_Premultiplied), {}};
        sheet.image.fill(Qt::transparent);
        for (size_t i = 0; i < items.size(); ++i) {
            const Placement &p = (*placed)[i];
            blit(sheet.image, p.rotated ? turnClockwise(items[i].picture) : items[i].picture, p.rect.topLeft());
            // The frame rect keeps the trimmed size before turning, even when the picture was
            // placed turned. The placement rect is where the trim sat inside the original frame.
            sheet.frames.push_back({names[qsizetype(i)], QRect(p.rect.topLeft(), items[i].bounds.size()),
                                    p.rotated, items[i].bounds, frames[i].size()});
        }
        return sheet;
    }
    throw std::runtime_error("frames do not fit one 4096 x 4096 sheet");
}

namespace {

QJsonObject rectJson(const QRect &r) {
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
            {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
}

QJsonObject frameJson(const PackedFrame &f) {
    return {{QStringLiteral("filename"), f.name},
            {QStringLiteral("frame"), rectJson(f.frame)},
            {QStringLiteral("rotated"), f.rotated},
            {QStringLiteral("trimmed"), f.placement != QRect(QPoint(0, 0), f.sourceSize)},
            {QStringLiteral("spriteSourceSize"), rectJson(f.placement)},
            {QStringLiteral("sourceSize"), QJsonObject{{QStringLiteral("w"), f.sourceSize.width()},
                                                       {QStringLiteral("h"), f.sourceSize.height()}}},
            {QStringLiteral("pivot"), QJsonObject{{QStringLiteral("x"), 0.5}, {QStringLiteral("y"), 0.5}}}};
}

} // namespace

QByteArray frameTableJson(const PackedSheet &sheet, const QString &imageFile, const QString &crossings) {
    QJsonArray frames;
    for (const PackedFrame &f : sheet.frames)
        frames.append(frameJson(f));
    QJsonObject meta{{QStringLiteral("image"), imageFile},
                     {QStringLiteral("format"), QStringLiteral("RGBA8888")},
                     {QStringLiteral("size"), QJsonObject{{QStringLiteral("w"), sheet.image.width()},
                                                          {QStringLiteral("h"), sheet.image.height()}}}};
    if (!crossings.isEmpty())
        meta.insert(QStringLiteral("crossings"), crossings);
    return QJsonDocument(QJsonObject{{QStringLiteral("frames"), frames}, {QStringLiteral("meta"), meta}}).toJson();
}

void writeSheet(const PackedSheet &sheet, const QString &dir, const QString &base, const QString &crossings) {
    QDir().mkpath(dir);
    const QString image = base + QStringLiteral(".webp");
    const QByteArray bytes = encodeWebp(sheet.image);
    QFile file(dir + QLatin1Char('/') + image);
    // The JSON names the image by its file name only, relative to `dir`. A short write of the WebP
    // bytes counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    QFile json(dir + QLatin1Char('/') + base + QStringLiteral(".json"));
    if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        json.write(frameTableJson(sheet, image, crossings)) < 0)
        throw std::runtime_error("cannot write " + json.fileName().toStdString());
}

} // namespace corvella::rope
