/*
 * Converts category rows between their map form and the RecordMap used for display. fromMap checks
 * each key's kind through MapReader, toMap lists the eight fields in declared order, and toString
 * puts the code in front of that text.
 */
#include "model/category.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

Category Category::fromMap(const QVariantMap &map) {
    const MapReader in(u"Category"_s, map);
    // Only count may be null or absent, and then it becomes 0; any other key that is missing or of
    // the wrong kind throws TypeError naming Category and the key.
    return Category{
        .name = in.text(u"name"_s),
        .code = in.text(u"code"_s),
        .image = in.text(u"image"_s),
        .type = in.text(u"type"_s),
        .langCode = in.text(u"langCode"_s),
        .transText = in.text(u"transText"_s),
        .sortOrder = in.integer(u"sortOrder"_s),
        .count = in.integerOr(u"count"_s, 0),
    };
}

RecordMap Category::toMap() const {
    return {
        {u"name"_s, name},           {u"code"_s, code},         {u"image"_s, image},
        {u"type"_s, type},           {u"langCode"_s, langCode}, {u"transText"_s, transText},
        {u"sortOrder"_s, sortOrder}, {u"count"_s, count},
    };
}

QString Category::toString() const {
    return code + u": "_s + mapText(toMap());
}

} // namespace corvella
