#pragma once
// Packs the frames of one sequence into one sprite sheet and writes it in the format the app
// reads: the sheet PNG and a JSON frame table with one item per frame, named key_0001.png,
// key_0002.png, ... in sequence order.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvella::rope {

struct PackedFrame {
    QString name;
    QRect frame;     ///< sheet position and the picture's upright size
    bool rotated = false;
    QRect placement; ///< where the trimmed picture lies inside its source-size box
    QSize sourceSize;
};

struct PackedSheet {
    QImage image;
    std::vector<PackedFrame> frames;
};

constexpr int kMaxSheetSide = 4096;

/// The app's name for frame `number` (1-based) of the sheet of knot `key`.
QString sheetFrameName(const QString &key, int number);
/// The smallest rectangle holding every pixel with any opacity; an empty picture keeps one
/// transparent pixel so that it still has a frame.
QRect opaqueBounds(const QImage &image);
/// `picture` turned a quarter turn clockwise.
QImage turnClockwise(const QImage &picture);

/// Trims and packs `frames` (all ARGB32_Premultiplied) into one sheet no larger than
/// kMaxSheetSide on either side. Throws std::runtime_error when they do not fit.
PackedSheet packSheet(const std::vector<QImage> &frames, const QString &key, bool allowRotation = true);
/// The same with a name of its own for every frame (the icon sheet).
PackedSheet packFrames(const std::vector<QImage> &frames, const QStringList &names, bool allowRotation = true);
/// packSheet, shrinking every frame by a tenth at a time until the sheet fits.
PackedSheet packSheetToFit(const std::vector<QImage> &frames, const QString &key);
/// The frame table as JSON text. A top-level "meta" object (ignored by the app) names the image,
/// its size and, when given, the crossing sequence the knot was checked against.
QByteArray frameTableJson(const PackedSheet &sheet, const QString &imageFile, const QString &crossings = {});
/// Writes dir/base.webp and dir/base.json. Throws std::runtime_error when a file cannot be written.
void writeSheet(const PackedSheet &sheet, const QString &dir, const QString &base, const QString &crossings = {});

} // namespace corvella::rope
