/*
 * Converts glossary entries between map and record form. fromMap requires all four keys as text,
 * so an entry without "see" throws instead of defaulting, while an empty text is accepted; toMap
 * keeps the order name, image, definition, see.
 */
#include "model/glossary_item.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

GlossaryItem GlossaryItem::fromMap(const QVariantMap &map) {
    const MapReader in(u"GlossaryItem"_s, map);
    return GlossaryItem{
        .name = in.text(u"name"_s),
        .image = in.text(u"image"_s),
        .definition = in.text(u"definition"_s),
        .see = in.text(u"see"_s),
    };
}

RecordMap GlossaryItem::toMap() const {
    return {{u"name"_s, name}, {u"image"_s, image}, {u"definition"_s, definition}, {u"see"_s, see}};
}

QString GlossaryItem::toString() const {
    return name + u": "_s + mapText(toMap());
}

} // namespace corvella
