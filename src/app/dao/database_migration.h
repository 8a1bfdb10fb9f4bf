#pragma once
// Carrying the user's state from the previous working database into a fresh copy of the
// pristine one. Each step reads the old database and updates the new one row by row.
// A row whose values have the wrong kind is skipped and noted, so that one bad value never
// costs the user the rest of their state.

#include "dao/sqlite_connection.h"

#include <QStringList>

namespace corvella::migration {

/// What a migration left behind: one line per skipped row or failed step.
struct Report {
    int updated = 0;
    QStringList skipped;
};

int migrateSettings(SqliteConnection &old, SqliteConnection &fresh, Report &report);
int migrateFavorites(SqliteConnection &old, SqliteConnection &fresh, Report &report);
int migrateVersion(SqliteConnection &old, SqliteConnection &fresh, Report &report);
int migrateReviewRequest(SqliteConnection &old, SqliteConnection &fresh, Report &report);

} // namespace corvella::migration
