/*
 * Converts settings rows; name and value must both be text, and toString joins them directly, so
 * name "x" and value "true" give "x: true".
 */
#include "model/setting.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

Setting Setting::fromMap(const QVariantMap &map) {
    const MapReader in(u"Setting"_s, map);
    // Reading name before the constructor call makes a bad name throw before value is checked; the
    // order of function arguments alone would not fix this.
    QString name = in.text(u"name"_s);
    return Setting(std::move(name), in.text(u"value"_s));
}

RecordMap Setting::toMap() const {
    return {{u"name"_s, name}, {u"value"_s, value}};
}

QString Setting::toString() const {
    return name + u": "_s + value;
}

} // namespace corvella
