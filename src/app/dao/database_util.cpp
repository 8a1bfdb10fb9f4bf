#include "dao/database_util.h"

#include "dao/database_lifecycle.h"
#include "platform/platform.h"
#include "util/asset_bundle.h"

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
        m_connection = _initDatabase();
        _incrementAppOpenedCount(*m_connection);
    }
    return *m_connection;
}

std::unique_ptr<SqliteConnection> DatabaseUtil::_initDatabase() {
    DatabaseLifecycle lifecycle(m_options.databaseDirectory(), AssetBundle(m_options.assetRoot),
                                m_options.afterStep);
    return lifecycle.openWorkingDatabase();
}

void DatabaseUtil::_incrementAppOpenedCount(SqliteConnection &db) {
    // Counting the start must never stand in the way of the start itself.
    try {
        const ReviewRequest request = _getReviewRequest(db);
        db.execute(QStringLiteral("UPDATE review_request SET appOpenedCount = ?"), {request.appOpenedCount + 1});
    } catch (const std::exception &) {
    }
}

QFuture<void> DatabaseUtil::open() {
    return withDatabase([](SqliteConnection &) {});
}

QFuture<QString> DatabaseUtil::getDatabaseVersion() {
    return withDatabase([](SqliteConnection &db) { return DatabaseLifecycle::versionOf(db); });
}

} // namespace corvella
