/*
 * Resolves the directory that holds the SQLite databases, creates it, and returns it as an already
 * finished future. registerWith publishes one shared instance under the SQLite service.
 */
#include "sqlite_database.h"

#include "future_helpers.h"

#include <QDir>
#include <QStandardPaths>

namespace corvella::host {

void DesktopSqliteDatabase::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::SqliteService>(std::make_shared<DesktopSqliteDatabase>());
}

QFuture<QString> DesktopSqliteDatabase::databasesPath() {
    QString path = qEnvironmentVariable("CORVELLA_DATA_DIR");
    if (path.isEmpty())
        path =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/databases");
    // A relative override resolves against the working directory: "data" run from /home/u becomes
    // /home/u/data.
    path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (!QDir().mkpath(path))
        return failedFuture<QString>(QStringLiteral("cannot create the databases directory %1").arg(path));
    return QtFuture::makeReadyFuture(path);
}

} // namespace corvella::host
