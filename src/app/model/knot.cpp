#include "model/knot.h"

#include "model/map_reader.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

// Integers, reals and numeric texts all count, through the value's text form. Other kinds are
// refused outright: QVariant would turn a one-item list or a boolean into text as well.
double readDecimal(const MapReader &in, const QString &key) {
    const QVariant value = in.value(key);
    const int type = value.metaType().id();
    const bool scalar =
        MapReader::isInteger(value) || type == QMetaType::Double || type == QMetaType::QString;
    bool ok = false;
    const double result = scalar ? value.toString().toDouble(&ok) : 0.0;
    if (!ok || !std::isfinite(result))
        in.fail(key, u"decimal number"_s, value);
    return result;
}

// Anything but the integer 1, a text "1" included, is not a favourite.
bool readFavorite(const MapReader &in, const QString &key) {
    const QVariant value = in.value(key);
    return MapReader::isInteger(value) && value.toLongLong() == 1;
}

} // namespace

Knot Knot::fromMap(const QVariantMap &map) {
    const MapReader in(u"Knot"_s, map);
    return Knot{
        .knotId = in.integer(u"knotId"_s),
        .name = in.text(u"name"_s),
        .image = in.text(u"image"_s),
        .abok = in.integer(u"abok"_s),
        .favorite = readFavorite(in, u"favorite"_s),
        .initAngle = in.integer(u"initAngle"_s),
        .zoomAngle = in.integer(u"zoomAngle"_s),
        .zoomFactor = readDecimal(in, u"zoomFactor"_s),
        .langCode = in.text(u"langCode"_s),
        .transText = in.text(u"transText"_s),
        .sortOrder = in.integer(u"sortOrder"_s),
    };
}

RecordMap Knot::toMap() const {
    return {
        {u"knotId"_s, knotId},
        {u"name"_s, name},
        {u"image"_s, image},
        {u"abok"_s, abok},
        {u"favorite"_s, qint64(favorite ? 1 : 0)},
        {u"initAngle"_s, initAngle},
        {u"zoomAngle"_s, zoomAngle},
        {u"zoomFactor"_s, zoomFactor},
        {u"langCode"_s, langCode},
        {u"transText"_s, transText},
        {u"sortOrder"_s, sortOrder},
    };
}

QString Knot::toString() const {
    return transText + u": "_s + mapText(toMap());
}

} // namespace corvella
