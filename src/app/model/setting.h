#pragma once
// One row of the settings table: a setting's name and its value as text.

#include "model/record_map.h"

#include <QString>
#include <QVariantMap>

#include <utility>

namespace corvella {

struct Setting {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString name;
    QString value; ///< flags are "true"/"false", numbers decimal texts

    Setting() = default;
    Setting(QString name, QString value) : name(std::move(name)), value(std::move(value)) {}

    static Setting fromMap(const QVariantMap &map);
    /// name, then value: the columns the settings update writes.
    RecordMap toMap() const;
    /// name, ": " and value.
    QString toString() const;

    friend bool operator==(const Setting &, const Setting &) = default;
};

} // namespace corvella
