#pragma once
// Makes sure the working database exists, is sound and holds the current data version:
// created from the pristine asset on first start, rebuilt from it (with the user's state
// carried over) when the version differs, and repaired the same way when it is damaged:
// it cannot be opened, fails the quick integrity check, or lacks what the app reads. A
// damaged file is never deleted: it is kept aside under a dated name (the newest few of each
// kind of damage), and a repair note tells the app root what could not be carried over.
//
// Every step is safe to interrupt. New files are built under a staging name and renamed
// into place only when complete; the previous working database stays as backup.db (or, when
// damaged, as its dated copy) until its replacement is in place, and a start that finds
// knots.db missing finishes the interrupted rebuild or repair from it instead of starting
// over from the pristine copy.

#include "dao/database_health.h"
#include "dao/database_migration.h"
#include "dao/repair_record.h"
#include "dao/sqlite_connection.h"
#include "util/asset_bundle.h"

#include <functional>
#include <memory>

namespace corvella {

class DatabaseLifecycle {
public:
    using StepHook = std::function<void(const QString &step)>;

    /// Dated copies kept of each kind of damage; older ones are removed.
    static constexpr int keptCopies = 3;

    DatabaseLifecycle(QString directory, AssetBundle assets, StepHook afterStep);

    /// Yields a read-write connection to a sound, current working database.
    std::unique_ptr<SqliteConnection> openWorkingDatabase();

    static QString versionOf(SqliteConnection &db);

    QString workingPath() const;
    QString backupPath() const;
    QString stagingPath() const;
    QString recordPath() const;

private:
    void firstStart();
    void rebuild();
    void rebuildFromBackup();
    void repair(const DatabaseHealth &health);
    void finishRepair(RepairRecord record);
    void copyPristineToStaging();
    void dateInstall(SqliteConnection &fresh);
    migration::Report migrate(SqliteConnection &old, SqliteConnection &fresh);
    void setBackupAside();
    DatabaseNeeds needs() const;
    void step(const QString &name) const;

    QString m_directory;
    AssetBundle m_assets;
    StepHook m_afterStep;
};

} // namespace corvella
