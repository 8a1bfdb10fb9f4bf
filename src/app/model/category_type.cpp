/*
 * Reads and writes the two-field category type record; both keys must be text, and objId "TYPE"
 * with transText "Type" prints as "TYPE: {objId: TYPE, transText: Type}".
 */
#include "model/category_type.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

CategoryType CategoryType::fromMap(const QVariantMap &map) {
    const MapReader in(u"CategoryType"_s, map);
    return CategoryType{.objId = in.text(u"objId"_s), .transText = in.text(u"transText"_s)};
}

RecordMap CategoryType::toMap() const {
    return {{u"objId"_s, objId}, {u"transText"_s, transText}};
}

QString CategoryType::toString() const {
    return objId + u": "_s + mapText(toMap());
}

} // namespace corvella
