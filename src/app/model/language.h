#pragma once
// One row of the language table: a language code and the name the language list shows.

#include <QString>
#include <QVariantMap>

namespace corvella {

struct Language {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString code; ///< language code, e.g. pt_br
    QString name; ///< the language's name as the language list shows it

    static Language fromMap(const QVariantMap &map);

    friend bool operator==(const Language &, const Language &) = default;
};

} // namespace corvella
