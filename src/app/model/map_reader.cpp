/*
 * Each MapReader accessor takes the raw value, tests its Qt meta type, and either converts it or
 * calls fail. fail throws TypeError with a message such as Knot.fromMap: key "abok" expected
 * integer, found text. kindOf supplies the wording for what was found. The nullable readers test
 * for null first and only then defer to the strict reader.
 */
#include "model/map_reader.h"

#include "model/type_error.h"

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

bool isText(const QVariant &value) {
    return value.metaType().id() == QMetaType::QString;
}

} // namespace

// Null is tested before the type switch, so a null value of any type reads "null". All four
// integer widths read "integer", and types not listed fall back to Qt's type name.
QString MapReader::kindOf(const QVariant &value) {
    if (isNull(value))
        return u"null"_s;
    if (isInteger(value))
        return u"integer"_s;
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return u"real"_s;
    case QMetaType::QString:
        return u"text"_s;
    case QMetaType::Bool:
        return u"boolean"_s;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return u"list"_s;
    default:
        return QString::fromUtf8(value.metaType().name());
    }
}

bool MapReader::isInteger(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Tells an absent key ("nothing (key absent)") apart from a key present with a null value
// ("null"), which the invalid QVariant alone cannot do.
void MapReader::fail(const QString &key, const QString &expected, const QVariant &found) const {
    fail(key, expected, _map.contains(key) ? kindOf(found) : u"nothing (key absent)"_s);
}

void MapReader::fail(const QString &key, const QString &expected, const QString &found) const {
    throw TypeError(u"%1.fromMap: key \"%2\" expected %3, found %4"_s.arg(_record, key, expected, found));
}

QString MapReader::text(const QString &key) const {
    const QVariant v = value(key);
    if (!isText(v))
        fail(key, u"text"_s, v);
    return v.toString();
}

QString MapReader::nullableText(const QString &key) const {
    if (isNull(value(key)))
        return {};
    QString result = text(key);
    // A null QString stands for the null value, so an empty text must stay non-null.
    if (result.isNull())
        result = u""_s;
    return result;
}

qint64 MapReader::integer(const QString &key) const {
    const QVariant v = value(key);
    if (!isInteger(v))
        fail(key, u"integer"_s, v);
    return v.toLongLong();
}

// With fallback 0, a null count gives 0, while a text "3" still throws through integer.
qint64 MapReader::integerOr(const QString &key, qint64 fallback) const {
    return isNull(value(key)) ? fallback : integer(key);
}

bool MapReader::boolean(const QString &key) const {
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::Bool)
        fail(key, u"boolean"_s, v);
    return v.toBool();
}

// A QStringList is taken as it is. A QVariantList is checked item by item, so ["a", 2] throws with
// "list holding integer".
QStringList MapReader::textList(const QString &key) const {
    const QVariant v = value(key);
    const int id = v.metaType().id();
    if (id == QMetaType::QStringList)
        return v.toStringList();
    if (id != QMetaType::QVariantList)
        fail(key, u"list of text"_s, v);
    QStringList result;
    for (const QVariant &item : v.toList()) {
        if (!isText(item))
            fail(key, u"list of text"_s, u"list holding "_s + kindOf(item));
        result << item.toString();
    }
    return result;
}

} // namespace corvella
