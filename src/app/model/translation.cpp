/*
 * Converts one translation row to and from a string-keyed map through MapReader, and formats it as
 * a single readable line for logs and messages.
 */
#include "model/translation.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

// MapReader names the record "Translation", so a missing or mistyped key fails with that name.
Translation Translation::fromMap(const QVariantMap &map) {
    const MapReader in(u"Translation"_s, map);
    return Translation{
        .objId = in.text(u"objId"_s),
        .objType = in.text(u"objType"_s),
        .langCode = in.text(u"langCode"_s),
        .transText = in.text(u"transText"_s),
        .sortOrder = in.integer(u"sortOrder"_s),
    };
}

RecordMap Translation::toMap() const {
    return {
        {u"objId"_s, objId},         {u"objType"_s, objType},     {u"langCode"_s, langCode},
        {u"transText"_s, transText}, {u"sortOrder"_s, sortOrder},
    };
}

QString Translation::toString() const {
    // For objType LABEL and objId FAV_ADD, the line starts "LABEL/FAV_ADD: ", followed by all five
    // fields.
    return objType + u'/' + objId + u": "_s + mapText(toMap());
}

} // namespace corvella
