#pragma once
// What the asset checker needs to know of a generated knots.db, read in one pass.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <vector>

namespace corvella::catalogue {

struct DatabaseFacts {
    struct Knot {
        qint64 id = 0;
        QString key;
    };
    struct Category {
        QString code, image, type;
    };

    std::map<QString, QString> languages; ///< language table: code to name
    std::vector<Knot> knots;              ///< by knotId
    std::vector<Category> categories;     ///< by code
    QStringList englishLabels;            ///< label keys with an en_us row
    QSet<QString> labels;                 ///< "KEY lang" of every label row
    QSet<QString> categoryNames;          ///< "CODE lang" of names stored under the category's own type
    QSet<QString> categoryTypeNames;      ///< "TYPE lang" of CATEGORY_TYPE rows
    std::map<QString, std::map<qint64, int>> mainNames; ///< lang to knotId to number of main names
    std::map<QString, std::map<qint64, QString>> titles; ///< lang to knotId to its (first) main name
    QStringList settings;                               ///< setting names
    QList<QVariantList>
        versionRows; ///< versionNumber, versionInstallDate, firstInstallDate, firstInstallVersion
    qint64 reviewRequestRows = 0;

    QStringList knotKeys() const;
};

/// Reads `path`; throws when it is not a database with the app's tables.
DatabaseFacts readDatabaseFacts(const QString &path);

/// "a b", the form of the sets above.
inline QString factKey(const QString &a, const QString &b) {
    return a + u' ' + b;
}

} // namespace corvella::catalogue
