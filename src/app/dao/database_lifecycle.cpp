#include "dao/database_lifecycle.h"

#include "app_config.h"
#include "dao/database_files.h"
#include "dao/database_migration.h"
#include "util/timestamp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace corvella {

DatabaseLifecycle::DatabaseLifecycle(QString directory, AssetBundle assets, StepHook afterStep)
    : m_directory(std::move(directory)), m_assets(std::move(assets)), m_afterStep(std::move(afterStep)) {}

QString DatabaseLifecycle::workingPath() const { return QDir(m_directory).filePath(QStringLiteral("knots.db")); }
QString DatabaseLifecycle::backupPath() const { return QDir(m_directory).filePath(QStringLiteral("backup.db")); }
QString DatabaseLifecycle::stagingPath() const { return QDir(m_directory).filePath(QStringLiteral("knots.db.new")); }

void DatabaseLifecycle::step(const QString &name) const {
    if (m_afterStep)
        m_afterStep(name);
}

QString DatabaseLifecycle::versionOf(SqliteConnection &db) {
    const auto rows = db.query(QStringLiteral("select versionNumber from version"));
    if (rows.isEmpty())
        throw SqliteError("the version table has no row");
    return rows.first().value(QStringLiteral("versionNumber")).toString();
}

std::unique_ptr<SqliteConnection> DatabaseLifecycle::openWorkingDatabase() {
    if (!dbfiles::exists(workingPath())) {
        if (dbfiles::exists(backupPath()))
            rebuildFromBackup(); // a rebuild stopped after the old file was moved aside
        else
            firstStart();
        return std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
    }
    auto db = std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
    if (versionOf(*db) == AppConfig::dataVersion) {
        // A backup.db beside a current knots.db is from a rebuild that had already put its
        // result in place when it stopped: it holds nothing knots.db lacks.
        dbfiles::removeDatabase(backupPath());
        return db;
    }
    db.reset();
    step(QStringLiteral("closed"));
    rebuild();
    return std::make_unique<SqliteConnection>(workingPath(), SqliteConnection::Mode::ReadWrite);
}

void DatabaseLifecycle::firstStart() {
    copyPristineToStaging();
    {
        SqliteConnection fresh(stagingPath(), SqliteConnection::Mode::ReadWrite);
        const QString now = timestampText();
        fresh.execute(
            QStringLiteral("UPDATE version SET versionInstallDate = ?, firstInstallDate = ?, firstInstallVersion = ?"),
            {now, now, AppConfig::dataVersion});
    }
    step(QStringLiteral("install-dated"));
    dbfiles::move(stagingPath(), workingPath());
    step(QStringLiteral("installed"));
}

void DatabaseLifecycle::rebuild() {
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
        complete = migrate(old, fresh);
    }
    dbfiles::sync(stagingPath());
    dbfiles::move(stagingPath(), workingPath());
    step(QStringLiteral("replaced"));
    if (complete)
        dbfiles::removeDatabase(backupPath());
    else
        setBackupAside();
    step(QStringLiteral("cleaned-up"));
}

void DatabaseLifecycle::copyPristineToStaging() {
    dbfiles::makePath(m_directory);
    dbfiles::removeDatabase(stagingPath());
    dbfiles::writeDurably(stagingPath(), m_assets.loadBytes(QStringLiteral("assets/knots.db")));
    step(QStringLiteral("copied"));
}

bool DatabaseLifecycle::migrate(SqliteConnection &old, SqliteConnection &fresh) {
    using Step = int (*)(SqliteConnection &, SqliteConnection &, migration::Report &);
    const std::pair<const char *, Step> steps[] = {
        {"settings", migration::migrateSettings},
        {"favorites", migration::migrateFavorites},
        {"version", migration::migrateVersion},
        {"review-request", migration::migrateReviewRequest},
    };
    // The staging file is synced as a whole before it is renamed into place.
    fresh.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    migration::Report report;
    for (const auto &[name, run] : steps) {
        try {
            report.updated += run(old, fresh, report);
        } catch (const std::exception &e) {
            // An old database without this table still hands over everything else.
            report.skipped << QStringLiteral("%1: %2").arg(QString::fromLatin1(name), QString::fromUtf8(e.what()));
        }
        step(QStringLiteral("migrated-") + QString::fromLatin1(name));
    }
    return report.skipped.isEmpty();
}

void DatabaseLifecycle::setBackupAside() {
    // Something could not be carried over: keep the old file for a person to recover from.
    const QString kept = QDir(m_directory).filePath(
        QStringLiteral("backup-%1.db").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    dbfiles::move(backupPath(), kept);
    QFile::remove(backupPath() + QStringLiteral("-journal"));
}

} // namespace corvella
