/*
 * Renders RecordMap entries as text and converts them to a QVariantMap. mapText joins "key: value"
 * pairs in list order inside braces. valueText formats each value by its meta type, and listText
 * goes back through valueText for nested lists.
 */
#include "model/record_map.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

bool isNullValue(const QVariant &value) {
    return !value.isValid() || value.isNull();
}

// Shortest text that reads back to the same number, always with a decimal part (2.0, 0.1).
QString realText(double value) {
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Non-finite values keep Qt's own text unchanged, so only finite numbers gain the ".0".
    if (qIsFinite(value) && !text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QString listText(const QVariantList &items) {
    QStringList texts;
    for (const QVariant &item : items)
        texts << valueText(item);
    return u'[' + texts.join(u", ") + u']';
}

} // namespace

QString valueText(const QVariant &value) {
    if (isNullValue(value))
        return u"null"_s;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    // Unsigned types go through toULongLong, so values above the signed maximum are not printed as
    // negative.
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
        return realText(value.toDouble());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return listText(value.toList());
    default:
        return value.toString();
    }
}

QString mapText(const RecordMap &map) {
    QStringList entries;
    for (const auto &[key, value] : map)
        entries << key + u": "_s + valueText(value);
    return u'{' + entries.join(u", ") + u'}';
}

// A QVariantMap sorts its keys, and on a duplicate key the last value wins, so the RecordMap order
// is lost here.
QVariantMap toVariantMap(const RecordMap &map) {
    QVariantMap result;
    for (const auto &[key, value] : map)
        result.insert(key, value);
    return result;
}

} // namespace corvella
