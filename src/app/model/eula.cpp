/*
 * Builds an Eula from a map through MapReader; each of the eleven keys must hold text, and the
 * first one missing or of another kind throws TypeError naming Eula and that key.
 */
#include "model/eula.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

Eula Eula::fromMap(const QVariantMap &map) {
    const MapReader in(u"Eula"_s, map);
    return Eula{
        .license = in.text(u"license"_s),
        .contact = in.text(u"contact"_s),
        .abok = in.text(u"abok"_s),
        .cc = in.text(u"cc"_s),
        .p1 = in.text(u"p1"_s),
        .p2 = in.text(u"p2"_s),
        .p3 = in.text(u"p3"_s),
        .p4 = in.text(u"p4"_s),
        .p5 = in.text(u"p5"_s),
        .p6 = in.text(u"p6"_s),
        .p7 = in.text(u"p7"_s),
    };
}

} // namespace corvella
