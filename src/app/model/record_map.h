#pragma once
// The map form of a record (toMap) and its text form, shared by the records' toString.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <utility>

namespace corvella {

/// A record's entries, keys in the record's stated order (a QVariantMap would sort them).
using RecordMap = QList<std::pair<QString, QVariant>>;

/// "{key: value, ...}": null written null, booleans true/false, lists in [], reals with a decimal.
QString mapText(const RecordMap &map);
/// The text of one value by the same rules as mapText.
QString valueText(const QVariant &value);
/// The same entries as a QVariantMap, for QML and for reading back with fromMap.
QVariantMap toVariantMap(const RecordMap &map);

} // namespace corvella
