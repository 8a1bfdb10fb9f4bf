#pragma once
// Carrying the user's state from the previous working database into a fresh copy of the
// pristine one. Each step reads the old database and updates the new one row by row.
// A row whose values have the wrong kind is skipped and noted, so that one bad value never
// costs the user the rest of their state. When a damaged table cannot be read as a whole,
// its rows are read one by one by the keys the new database knows (setting names, knot ids),
// so a bad page costs only the rows on it.

#include "dao/sqlite_connection.h"

#include <QStringList>

namespace corvella::migration {

/// What of the user's data a migration could not carry over.
namespace Lost {
inline const QString settings = QStringLiteral("settings");
inline const QString favorites = QStringLiteral("favorites");
inline const QString dates = QStringLiteral("dates");
inline const QString counters = QStringLiteral("counters");
} // namespace Lost

/// What a migration left behind: one line per skipped row or failed step, and which kinds
/// of the user's data are not (all) in the new database.
struct Report {
    int updated = 0;
    QStringList skipped;
    QStringList lost;

    void lose(const QString &what) {
        if (!lost.contains(what))
            lost << what;
    }
};

int migrateSettings(SqliteConnection &old, SqliteConnection &fresh, Report &report);
int migrateFavorites(SqliteConnection &old, SqliteConnection &fresh, Report &report);
int migrateVersion(SqliteConnection &old, SqliteConnection &fresh, Report &report);
int migrateReviewRequest(SqliteConnection &old, SqliteConnection &fresh, Report &report);

} // namespace corvella::migration
