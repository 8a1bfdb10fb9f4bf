/*
 * Reads a language row; code and name must both be text, otherwise MapReader throws TypeError
 * naming Language.
 */
#include "model/language.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

Language Language::fromMap(const QVariantMap &map) {
    const MapReader in(u"Language"_s, map);
    return Language{.code = in.text(u"code"_s), .name = in.text(u"name"_s)};
}

} // namespace corvella
