/*
 * Reads a knot's descriptive record and guards its three set-later fields. fromMap fills only the
 * thirteen file keys, so englishNames, relatedKnots, steps and lookalikes start empty. langCode,
 * warning and typeLabel stay unset, and their getters throw, until their setters run.
 */
#include "model/knot_detail_data.h"

#include "model/map_reader.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

// Returns a reference into the optional, valid only while the record lives; an unset field throws,
// for example "KnotDetailData.warning read before it was set".
const QString &readSet(const std::optional<QString> &field, const char *name) {
    if (!field)
        throw std::logic_error(std::string("KnotDetailData.") + name + " read before it was set");
    return *field;
}

} // namespace

KnotDetailData KnotDetailData::fromMap(const QVariantMap &map) {
    const MapReader in(u"KnotDetailData"_s, map);
    KnotDetailData data;
    data.name = in.text(u"name"_s);
    data.title = in.text(u"title"_s);
    data.note = in.text(u"note"_s);
    data.purpose = in.text(u"purpose"_s);
    data.usage = in.text(u"usage"_s);
    // Must be a real boolean: an integer 1 in the JSON throws TypeError.
    data.showWarning = in.boolean(u"showWarning"_s);
    data.history = in.text(u"history"_s);
    data.synonyms = in.textList(u"synonyms"_s);
    data.related = in.textList(u"related"_s);
    data.abok = in.text(u"abok"_s);
    data.type = in.text(u"type"_s);
    data.structure = in.text(u"structure"_s);
    data.strength = in.text(u"strength"_s);
    return data;
}

RecordMap KnotDetailData::toMap() const {
    return {
        {u"name"_s, name},         {u"title"_s, title},       {u"note"_s, note},
        {u"purpose"_s, purpose},   {u"usage"_s, usage},       {u"showWarning"_s, showWarning},
        {u"history"_s, history},   {u"synonyms"_s, synonyms}, {u"related"_s, related},
        {u"abok"_s, abok},         {u"type"_s, type},         {u"structure"_s, structure},
        {u"strength"_s, strength},
    };
}

QString KnotDetailData::toString() const {
    return title + u": "_s + mapText(toMap());
}

const QString &KnotDetailData::langCode() const {
    return readSet(_langCode, "langCode");
}
const QString &KnotDetailData::warning() const {
    return readSet(_warning, "warning");
}
const QString &KnotDetailData::typeLabel() const {
    return readSet(_typeLabel, "typeLabel");
}

} // namespace corvella
