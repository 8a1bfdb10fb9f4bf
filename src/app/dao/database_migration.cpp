#include "dao/database_migration.h"

#include "util/timestamp.h"

namespace corvella::migration {
namespace {

bool isText(const QVariant &v) { return !v.isNull() && v.typeId() == QMetaType::QString; }
bool isTextOrNull(const QVariant &v) { return v.isNull() || v.typeId() == QMetaType::QString; }
bool isInteger(const QVariant &v) { return !v.isNull() && v.typeId() == QMetaType::LongLong; }

QString describe(const SqlRow &row) {
    QStringList parts;
    for (auto it = row.begin(); it != row.end(); ++it)
        parts << it.key() + QStringLiteral("=") + (it->isNull() ? QStringLiteral("null") : it->toString());
    return parts.join(QStringLiteral(", "));
}

} // namespace

int migrateSettings(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    int updated = 0;
    for (const SqlRow &row : old.query(QStringLiteral("select name, value from settings"))) {
        if (!isText(row[QStringLiteral("name")]) || !isText(row[QStringLiteral("value")])) {
            report.skipped << QStringLiteral("settings row (%1)").arg(describe(row));
            continue;
        }
        updated += fresh.execute(QStringLiteral("UPDATE settings SET value = ? WHERE name = ?"),
                                 {row[QStringLiteral("value")], row[QStringLiteral("name")]});
    }
    return updated;
}

int migrateFavorites(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    int updated = 0;
    for (const SqlRow &row : old.query(QStringLiteral("select knotId from knot where favorite = 1"))) {
        if (!isInteger(row[QStringLiteral("knotId")])) {
            report.skipped << QStringLiteral("favourite (%1)").arg(describe(row));
            continue;
        }
        updated += fresh.execute(QStringLiteral("UPDATE knot SET favorite = 1 WHERE knotId = ?"),
                                 {row[QStringLiteral("knotId")]});
    }
    return updated;
}

int migrateVersion(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    int updated = 0;
    for (const SqlRow &row : old.query(QStringLiteral("select * from version limit 1"))) {
        const QVariant firstDate = row[QStringLiteral("firstInstallDate")];
        const QVariant firstVersion = row[QStringLiteral("firstInstallVersion")];
        if (!isTextOrNull(firstDate) || !isTextOrNull(firstVersion)) {
            report.skipped << QStringLiteral("version row (%1)").arg(describe(row));
            continue;
        }
        updated += fresh.execute(
            QStringLiteral("UPDATE version SET versionInstallDate = ?, firstInstallDate = ?, firstInstallVersion = ?"),
            {timestampText(), firstDate, firstVersion});
    }
    return updated;
}

int migrateReviewRequest(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    int updated = 0;
    for (const SqlRow &row : old.query(QStringLiteral("select * from review_request limit 1"))) {
        const QVariant requests = row[QStringLiteral("reviewRequestCount")];
        const QVariant lastDate = row[QStringLiteral("lastReviewRequestDate")];
        const QVariant viewed = row[QStringLiteral("knotsViewedCount")];
        const QVariant opened = row[QStringLiteral("appOpenedCount")];
        if (!isInteger(requests) || !isTextOrNull(lastDate) || !isInteger(viewed) || !isInteger(opened)) {
            report.skipped << QStringLiteral("review_request row (%1)").arg(describe(row));
            continue;
        }
        updated += fresh.execute(QStringLiteral("UPDATE review_request SET reviewRequestCount = ?, "
                                                "lastReviewRequestDate = ?, knotsViewedCount = ?, "
                                                "appOpenedCount = ?"),
                                 {requests, lastDate, viewed, opened});
    }
    return updated;
}

} // namespace corvella::migration
