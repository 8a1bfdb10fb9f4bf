/*
 * Sets up DatabaseUtil: the process-wide instance, the lazily opened working connection and the
 * operations built around it. Every operation is queued on m_executor, so all of them run in order
 * on one worker. Jobs passed through withDatabase first obtain the connection from _database,
 * which opens it through DatabaseLifecycle and then counts the start. The stored-language,
 * default-settings and pristine-translation reads open their own read-only connections instead,
 * and dismissRepairNotice only removes a file. The connection is cached only after both opening
 * steps succeed.
 */
#include "dao/database_util.h"

#include "dao/data_folder_error.h"
#include "dao/database_lifecycle.h"
#include "platform/platform.h"
#include "util/asset_bundle.h"
#include "util/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvella {

DatabaseUtil::DatabaseUtil(Options options) : m_options(std::move(options)) {}

DatabaseUtil::~DatabaseUtil() = default;

DatabaseUtil &DatabaseUtil::instance() {
    // Made on first use and never destroyed: the connection stays open until the process ends.
    static DatabaseUtil *util = new DatabaseUtil(Options{
        .databaseDirectory = [] { return Platform::sqlite().databasesPath().result(); },
        .assetRoot = AssetBundle::defaultRoot(),
        .sqliteVersion = {},
        .afterStep = {},
    });
    return *util;
}

SqliteConnection &DatabaseUtil::_database() {
    if (!m_connection) {
        // A failure leaves the connection unset, so the next operation tries again.
        std::unique_ptr<SqliteConnection> db = _initDatabase();
        // Runs once per successful open, so each process start adds one to appOpenedCount before
        // any job sees the connection.
        _incrementAppOpenedCount(*db);
        m_connection = std::move(db);
    }
    return *m_connection;
}

std::unique_ptr<SqliteConnection> DatabaseUtil::_initDatabase() {
    // The folder is asked here, on the worker, at every open attempt.
    DatabaseLifecycle lifecycle(m_options.databaseDirectory(), AssetBundle(m_options.assetRoot),
                                m_options.afterStep);
    return lifecycle.openWorkingDatabase();
}

void DatabaseUtil::_incrementAppOpenedCount(SqliteConnection &db) {
    // Counting the start must never stand in the way of the start itself, unless it shows
    // that nothing the user does could be saved: that they must learn now, not never.
    try {
        const ReviewRequest request = _getReviewRequest(db);
        db.execute(QStringLiteral("UPDATE review_request SET appOpenedCount = ?"), {request.appOpenedCount + 1});
    } catch (const SqliteError &e) {
        // A write failure becomes a DataFolderError, which escapes _database and fails the pending
        // operation. Any other error is only logged.
        if (e.isWriteFailure())
            throw DataFolderError(e.what());
        qCWarning(lcDb, "cannot count the start: %s", e.what());
    } catch (const std::exception &e) {
        qCWarning(lcDb, "cannot count the start: %s", e.what());
    }
}

QString DatabaseUtil::_repairRecordPath() {
    return QDir(m_options.databaseDirectory()).filePath(QStringLiteral("repair.json"));
}

QFuture<std::optional<RepairRecord>> DatabaseUtil::getRepairNotice() {
    // Going through withDatabase makes the open, and with it any repair, run before the record is
    // read.
    return withDatabase([this](SqliteConnection &) -> std::optional<RepairRecord> {
        std::optional<RepairRecord> record = RepairRecord::load(_repairRecordPath());
        // An unfinished record gives no notice; only a completed repair is reported.
        if (record && !record->finished)
            return std::nullopt;
        return record;
    });
}

QFuture<void> DatabaseUtil::dismissRepairNotice() {
    // Does not open the database; removing a file that is absent does nothing.
    return m_executor.run([this] { QFile::remove(_repairRecordPath()); });
}

QFuture<QString> DatabaseUtil::getStoredLanguage() {
    return m_executor.run([this] {
        // Opens knots.db read-only and directly, without DatabaseLifecycle, so it works even when
        // the working database cannot be opened. A missing file is a SqliteError.
        const QString path = QDir(m_options.databaseDirectory()).filePath(QStringLiteral("knots.db"));
        if (!QFileInfo(path).isFile())
            throw SqliteError("there is no working database");
        SqliteConnection db(path, SqliteConnection::Mode::ReadOnly);
        return _getSetting(db, QStringLiteral("language")).value;
    });
}

QFuture<SettingsMap> DatabaseUtil::getDefaultSettings() {
    return m_executor.run([this] {
        SqliteConnection pristine(AssetBundle(m_options.assetRoot).pathOf(QStringLiteral("assets/knots.db")),
                                  SqliteConnection::Mode::ReadOnly);
        SettingsMap defaults;
        // A fresh read-only connection for each call. A later duplicate name overwrites an earlier
        // one in the map.
        for (const SqlRow &row : pristine.query(QStringLiteral("select name, value from settings order by name asc")))
            defaults.insert(row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("value")).toString());
        return defaults;
    });
}

QFuture<Translation> DatabaseUtil::getPristineTranslation(const QString &key, const QString &langCode) {
    return m_executor.run([this, key, langCode] {
        // A new read-only connection for each call, using the same label rules as getTranslation.
        SqliteConnection pristine(AssetBundle(m_options.assetRoot).pathOf(QStringLiteral("assets/knots.db")),
                                  SqliteConnection::Mode::ReadOnly);
        return _translation(pristine, key, langCode);
    });
}

QFuture<void> DatabaseUtil::open() {
    // The empty job exists only to make _database open the connection.
    return withDatabase([](SqliteConnection &) {});
}

QFuture<QString> DatabaseUtil::getDatabaseVersion() {
    return withDatabase([](SqliteConnection &db) { return DatabaseLifecycle::versionOf(db); });
}

} // namespace corvella
