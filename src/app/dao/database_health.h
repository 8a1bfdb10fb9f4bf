#pragma once
// Whether a working database can serve the app: it opens, passes SQLite's quick integrity
// check and has what the app reads (every table and column of the pristine database, the
// version and review_request rows, a settings row for every setting). Cheap enough for every
// start: one page walk and a few small queries.

#include "dao/sqlite_connection.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <functional>

namespace corvella {

/// What the app needs of a working database, read from the pristine one.
struct DatabaseNeeds {
    QMap<QString, QSet<QString>> columns; ///< table → its columns
    QSet<QString> settings;               ///< setting names

    static DatabaseNeeds of(SqliteConnection &pristine);
};

enum class Damage {
    None,
    Unreadable, ///< cannot be opened or is not a database at all
    Corrupt,    ///< fails the integrity check
    Incomplete, ///< lacks a table, a column or a row the app needs
};

/// The word a kind of damage is known by in file names and the log.
QString damageName(Damage damage);

struct DatabaseHealth {
    Damage damage = Damage::None;
    QString detail;  ///< what is wrong, for the log
    QString version; ///< the versionNumber, once it could be read
};

/// Examines an open working database. An intact database of another data version is not
/// checked against `needs`: it is rebuilt anyway, and an older schema is no damage.
DatabaseHealth examineDatabase(SqliteConnection &db, const QString &dataVersion,
                               const std::function<DatabaseNeeds()> &needs);

} // namespace corvella
