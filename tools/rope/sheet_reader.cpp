/*
 * Rebuilds each frame of a packed sheet from the decoded sheet image and its JSON frame table.
 * unpackSheet parses the table and hands every entry to unpackFrame, which cuts the region out,
 * turns it upright when it is marked rotated, and draws it into a transparent box of the source
 * size. The frames come back sorted by their "filename" values, not in the order of the JSON
 * array.
 */
#include "rope/sheet_reader.h"

#include "rope/sheet_packer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <map>
#include <stdexcept>

namespace corvella::rope {
namespace {

// A missing key or a non-object value reads as 0, so an absent rectangle comes back as 0,0 with no
// size.
QRect rectOf(const QJsonValue &v) {
    const QJsonObject o = v.toObject();
    return {o.value(QLatin1String("x")).toInt(), o.value(QLatin1String("y")).toInt(),
            o.value(QLatin1String("w")).toInt(), o.value(QLatin1String("h")).toInt()};
}

QImage unpackFrame(const QImage &sheet, const QJsonObject &f) {
    const QRect frame = rectOf(f.value(QLatin1String("frame")));
    const QRect place = rectOf(f.value(QLatin1String("spriteSourceSize")));
    const QJsonObject source = f.value(QLatin1String("sourceSize")).toObject();
    const bool rotated = f.value(QLatin1String("rotated")).toBool();
    // The frame's w and h are the upright size, so a rotated frame takes h by w on the sheet. For
    // example, an upright 10×4 frame takes a 4×10 region, and the -90° turn brings it back to
    // 10×4.
    QImage region = sheet.copy(rotated ? QRect(frame.topLeft(), frame.size().transposed()) : frame);
    if (rotated)
        region = region.transformed(QTransform().rotate(-90));
    QImage out(source.value(QLatin1String("w")).toInt(), source.value(QLatin1String("h")).toInt(),
               QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // Source mode copies the region's alpha as it is instead of blending it over the transparent
    // fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(place.topLeft(), region);
    return out;
}

} // namespace

std::vector<QImage> unpackSheet(const QString &imagePath, const QString &jsonPath) {
    // Read through Qt's WebP plugin: the contact sheets need no decoder of their own.
    const QImage sheet = QImage(imagePath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(jsonPath);
    if (sheet.isNull() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + imagePath.toStdString() + " or its frame table");
    // A table that does not parse gives an empty document, so it ends in the same "no frames"
    // error below.
    const QJsonArray frames = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("frames")).toArray();
    if (frames.isEmpty())
        throw std::runtime_error("no frames in " + jsonPath.toStdString());
    // Keyed by name, so a later entry with the same name replaces an earlier one.
    std::map<QString, QImage> byName;
    for (const QJsonValue &v : frames)
        byName[v.toObject().value(QLatin1String("filename")).toString()] = unpackFrame(sheet, v.toObject());
    std::vector<QImage> out;
    for (auto &[name, image] : byName)
        out.push_back(std::move(image));
    return out;
}

} // namespace corvella::rope
