#pragma once
// Makes sure the working database exists and holds the current data version: created
// from the pristine asset on first start, rebuilt from it (with the user's state carried
// over) when the version differs.
//
// Every step is safe to interrupt. New files are built under a staging name and renamed
// into place only when complete; the previous working database stays as backup.db until
// its replacement is in place, and a start that finds backup.db without knots.db finishes
// the interrupted rebuild from it instead of starting over from the pristine copy.

#include "dao/sqlite_connection.h"
#include "util/asset_bundle.h"

#include <functional>
#include <memory>

namespace corvella {

class DatabaseLifecycle {
public:
    using StepHook = std::function<void(const QString &step)>;

    DatabaseLifecycle(QString directory, AssetBundle assets, StepHook afterStep);

    /// Yields a read-write connection to a current working database.
    std::unique_ptr<SqliteConnection> openWorkingDatabase();

    static QString versionOf(SqliteConnection &db);

    QString workingPath() const;
    QString backupPath() const;
    QString stagingPath() const;

private:
    void firstStart();
    void rebuild();
    void rebuildFromBackup();
    void copyPristineToStaging();
    bool migrate(SqliteConnection &old, SqliteConnection &fresh);
    void setBackupAside();
    void step(const QString &name) const;

    QString m_directory;
    AssetBundle m_assets;
    StepHook m_afterStep;
};

} // namespace corvella
