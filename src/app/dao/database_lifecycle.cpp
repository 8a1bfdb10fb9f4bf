/*
 * Builds and keeps the working database knots.db in m_directory. openWorkingDatabase looks at
 * which files exist and how healthy knots.db is, and from that picks one path: first start,
 * finishing an interrupted repair or rebuild, repair, or rebuild. Each path writes the pristine
 * asset to knots.db.new, carries the user's state over from the old file, syncs it and renames it
 * into place. The repair record in repair.json survives restarts and says where a damaged file was
 * kept. The hook is called with a step name after each step.
 */
#include "dao/database_lifecycle.h"

#include "app_config.h"
#include "dao/database_files.h"
#include "util/logging.h"
#include "util/timestamp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace corvella {

DatabaseLifecycle::DatabaseLifecycle(QString directory, AssetBundle assets, StepHook afterStep)
    : m_directory(std::move(directory)), m_assets(std::move(assets)), m_afterStep(std::move(afterStep)) {}

QString DatabaseLifecycle::workingPath() const { return QDir(m_directory).filePath(QStringLiteral("knots.db")); }
QString DatabaseLifecycle::backupPath() const { return QDir(m_directory).filePath(QStringLiteral("backup.db")); }
QString DatabaseLifecycle::stagingPath() const { return QDir(m_directory).filePath(QStringLiteral("knots.db.new")); }
QString DatabaseLifecycle::recordPath() const { return QDir(m_directory).filePath(QStringLiteral("repair.json")); }

void DatabaseLifecycle::step(const QString &name) const {
    // Without a hook, steps are not reported.
    if (m_afterStep)
        m_afterStep(name);
}

QString DatabaseLifecycle::versionOf(SqliteConnection &db) {
    const auto rows = db.query(QStringLiteral("select versionNumber from version"));
    if (rows.isEmpty())
        throw SqliteError("the version table has no row");
    return rows.first().value(QStringLiteral("versionNumber")).toString();
}

DatabaseNeeds DatabaseLifecycle::needs() const {
    // Opens the pristine asset read-only on each call; examineDatabase calls it only for a
    // database of the current version.
    SqliteConnection pristine(m_assets.pathOf(QStringLiteral("assets/knots.db")), SqliteConnection::Mode::ReadOnly);
    return DatabaseNeeds::of(pristine);
}

std::unique_ptr<SqliteConnection> DatabaseLifecycle::openWorkingDatabase() {
    const std::optional<RepairRecord> record = RepairRecord::load(recordPath());
    // With knots.db gone, the order matters. A repair's kept file comes first, then a rebuild's
    // backup.db, and a first start only when neither exists.
    if (!dbfiles::exists(workingPath())) {
        // A record whose kept file no longer exists falls through to the other cases.
        if (record && dbfiles::exists(QDir(m_directory).filePath(record->keptAs)))
            finishRepair(*record); // a repair stopped after the damaged file was kept aside
        else if (dbfiles::exists(backupPath()))
            rebuildFromBackup(); // a rebuild stopped after the old file was moved aside
        else
            firstStart();
        return std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
    }
    std::unique_ptr<SqliteConnection> db;
    DatabaseHealth health;
    // The constructor can throw for a file that cannot be opened; that counts as unreadable.
    try {
        db = std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
        health = examineDatabase(*db, AppConfig::dataVersion, [this] { return needs(); });
    } catch (const SqliteError &e) {
        health = {Damage::Unreadable, QString::fromUtf8(e.what()), {}};
    }
    if (health.damage != Damage::None) {
        // The connection is closed before repair moves the file away.
        db.reset();
        repair(health);
        return std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
    }
    // A finished record stays so the root can show the notice. An unfinished one is removed.
    if (record && !record->finished)
        QFile::remove(recordPath()); // knots.db is sound again: nothing is left to finish
    if (health.version == AppConfig::dataVersion) {
        // A backup.db beside a current knots.db is from a rebuild that had already put its
        // result in place when it stopped: it holds nothing knots.db lacks.
        dbfiles::removeDatabase(backupPath());
        return db;
    }
    // The file is closed before rebuild renames it to backup.db.
    db.reset();
    step(QStringLiteral("closed"));
    rebuild();
    return std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
}

// Until the final rename, no knots.db or backup.db exists, so an interrupted first start is simply
// done again.
void DatabaseLifecycle::firstStart() {
    copyPristineToStaging();
    {
        SqliteConnection fresh(stagingPath(), SqliteConnection::Mode::ReadWrite);
        dateInstall(fresh);
    }
    step(QStringLiteral("install-dated"));
    dbfiles::move(stagingPath(), workingPath());
    step(QStringLiteral("installed"));
}

void DatabaseLifecycle::dateInstall(SqliteConnection &fresh) {
    const QString now = timestampText();
    // The UPDATE has no WHERE clause, so every row of version gets the same dates.
    fresh.execute(QStringLiteral("UPDATE version SET versionInstallDate = ?, firstInstallDate = ?, firstInstallVersion = ?"),
                  {now, now, AppConfig::dataVersion});
}

void DatabaseLifecycle::rebuild() {
    // Removing it first also deletes its journal, so that journal is never paired with the file
    // moved in next.
    dbfiles::removeDatabase(backupPath()); // see openWorkingDatabase: nothing in it is missing
    dbfiles::move(workingPath(), backupPath());
    step(QStringLiteral("moved-aside"));
    rebuildFromBackup();
}

void DatabaseLifecycle::rebuildFromBackup() {
    copyPristineToStaging();
    bool complete;
    {
        SqliteConnection fresh(stagingPath(), SqliteConnection::Mode::ReadWrite);
        SqliteConnection old(backupPath(), SqliteConnection::Mode::ReadOnly);
        // The rebuild is complete only when no migration step was skipped.
        complete = migrate(old, fresh).skipped.isEmpty();
    }
    // migrate turned synchronous off, so the staging file is synced as a whole here, before the
    // rename.
    dbfiles::sync(stagingPath());
    dbfiles::move(stagingPath(), workingPath());
    step(QStringLiteral("replaced"));
    // The backup is deleted only when everything was carried over; otherwise it is kept under a
    // dated name.
    if (complete)
        dbfiles::removeDatabase(backupPath());
    else
        setBackupAside();
    step(QStringLiteral("cleaned-up"));
}

void DatabaseLifecycle::repair(const DatabaseHealth &health) {
    qCWarning(lcDb, "the working database is %s (%s); repairing it", qUtf8Printable(damageName(health.damage)),
              qUtf8Printable(health.detail));
    // The record is saved before the file is moved. A restart after the move then finds the kept
    // file through keptAs and finishes the repair.
    RepairRecord record;
    record.damage = damageName(health.damage);
    // The name carries the damage word and a timestamp to the millisecond, so name order is age
    // order for keepNewest.
    record.keptAs = QStringLiteral("knots-%1-%2.db")
                        .arg(record.damage, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    record.save(recordPath());
    step(QStringLiteral("repair-recorded"));
    const QString kept = QDir(m_directory).filePath(record.keptAs);
    dbfiles::move(workingPath(), kept);
    // Its rollback journal belongs to it, never to the database that takes its place.
    if (dbfiles::exists(workingPath() + QStringLiteral("-journal")))
        dbfiles::move(workingPath() + QStringLiteral("-journal"), kept + QStringLiteral("-journal"));
    step(QStringLiteral("kept-aside"));
    // Only copies of the same kind of damage are counted. The file just kept is the newest, so it
    // always stays.
    dbfiles::keepNewest(m_directory, QStringLiteral("knots-%1-*.db").arg(record.damage), keptCopies);
    finishRepair(std::move(record));
}

// Also run at a restart from a saved record, where it rebuilds from the pristine asset again.
void DatabaseLifecycle::finishRepair(RepairRecord record) {
    copyPristineToStaging();
    migration::Report report;
    {
        SqliteConnection fresh(stagingPath(), SqliteConnection::Mode::ReadWrite);
        // Runs before migrate, so install dates that can be read from the old file overwrite
        // these.
        dateInstall(fresh); // kept when the old install dates cannot be read
        try {
            SqliteConnection old(QDir(m_directory).filePath(record.keptAs), SqliteConnection::Mode::ReadOnly);
            report = migrate(old, fresh);
        } catch (const SqliteError &e) {
            report.skipped << QString::fromUtf8(e.what());
            for (const QString &what : {migration::Lost::settings, migration::Lost::favorites, migration::Lost::dates,
                                        migration::Lost::counters})
                report.lose(what);
        }
    }
    for (const QString &line : std::as_const(report.skipped))
        qCWarning(lcDb, "repair: %s", qUtf8Printable(line));
    record.lost = report.lost;
    // Saved as finished before the rename. If the start is interrupted in between, knots.db is
    // missing, so the next start runs finishRepair again.
    record.finished = true;
    record.save(recordPath());
    step(QStringLiteral("repair-noted"));
    dbfiles::sync(stagingPath());
    dbfiles::move(stagingPath(), workingPath());
    step(QStringLiteral("replaced"));
}

void DatabaseLifecycle::copyPristineToStaging() {
    dbfiles::makePath(m_directory);
    dbfiles::removeDatabase(stagingPath());
    dbfiles::writeDurably(stagingPath(), m_assets.loadBytes(QStringLiteral("assets/knots.db")));
    step(QStringLiteral("copied"));
}

migration::Report DatabaseLifecycle::migrate(SqliteConnection &old, SqliteConnection &fresh) {
    using Step = int (*)(SqliteConnection &, SqliteConnection &, migration::Report &);
    const struct {
        const char *name;
        Step run;
        const QString &data;
    } steps[] = {
        {"settings", migration::migrateSettings, migration::Lost::settings},
        {"favorites", migration::migrateFavorites, migration::Lost::favorites},
        {"version", migration::migrateVersion, migration::Lost::dates},
        {"review-request", migration::migrateReviewRequest, migration::Lost::counters},
    };
    // The staging file is synced as a whole before it is renamed into place.
    fresh.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    migration::Report report;
    for (const auto &[name, run, data] : steps) {
        try {
            report.updated += run(old, fresh, report);
        } catch (const std::exception &e) {
            // An old database without this table still hands over everything else.
            report.skipped << QStringLiteral("%1: %2").arg(QString::fromLatin1(name), QString::fromUtf8(e.what()));
            report.lose(data);
        }
        step(QStringLiteral("migrated-") + QString::fromLatin1(name));
    }
    return report;
}

void DatabaseLifecycle::setBackupAside() {
    // Something could not be carried over: keep the old file for a person to recover from.
    const QString kept = QDir(m_directory).filePath(
        QStringLiteral("backup-%1.db").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    // Its journal is removed, not moved, so only the dated copy of the file is kept.
    dbfiles::move(backupPath(), kept);
    QFile::remove(backupPath() + QStringLiteral("-journal"));
    // Dated backups share one limit, keptCopies, regardless of cause.
    dbfiles::keepNewest(m_directory, QStringLiteral("backup-*.db"), keptCopies);
}

} // namespace corvella
