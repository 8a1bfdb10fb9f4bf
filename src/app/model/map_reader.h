#pragma once
// Reads the fields of one record out of a database row or JSON object, checking each value's
// kind and throwing TypeError with the record's and key's names when it does not fit.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <utility>

namespace corvella {

class MapReader {
public:
    /// `record` names the record in error messages ("Knot").
    MapReader(QString record, QVariantMap map) : _record(std::move(record)), _map(std::move(map)) {}

    /// Text; required.
    QString text(const QString &key) const;
    /// Text, or a null QString when the value is null or the key absent.
    QString nullableText(const QString &key) const;
    /// Integer of any width, not a real, boolean or numeric text; required.
    qint64 integer(const QString &key) const;
    /// Integer, or `fallback` when the value is null or the key absent.
    qint64 integerOr(const QString &key, qint64 fallback) const;
    /// Boolean; required (an integer 0/1 is not a boolean).
    bool boolean(const QString &key) const;
    /// A list whose every item is text; required.
    QStringList textList(const QString &key) const;
    /// The value as it came; a null QVariant when the key is absent.
    QVariant value(const QString &key) const { return _map.value(key); }

    /// Throws the TypeError for `key`, which held `found` where `expected` was wanted.
    [[noreturn]] void fail(const QString &key, const QString &expected, const QVariant &found) const;
    /// As above, with what was found already in words ("list holding integer").
    [[noreturn]] void fail(const QString &key, const QString &expected, const QString &found) const;
    static bool isNull(const QVariant &value) { return !value.isValid() || value.isNull(); }
    static bool isInteger(const QVariant &value);

private:
    /// What a value is, in the words of the error messages: null, integer, text, ...
    static QString kindOf(const QVariant &value);

    QString _record;
    QVariantMap _map;
};

} // namespace corvella
