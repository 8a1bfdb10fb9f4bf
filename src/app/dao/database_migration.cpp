/*
 * Carries the user's settings, favourite flags, install dates and review-prompt counters from an
 * old database into a fresh one. Each migrate function reads rows from `old` and checks each
 * value's kind. It writes the rows that pass into `fresh` with UPDATE statements and returns how
 * many rows those updates changed. Rows that fail the check go into report.skipped with their
 * contents. Settings and favourites are read through readRows, which falls back to one query per
 * key, taking the keys from `fresh`. Nothing is inserted, so `fresh` must already hold every row
 * that is to receive a value.
 */
#include "dao/database_migration.h"

#include "util/timestamp.h"

#include <QSet>

namespace corvella::migration {
namespace {

// Kind tests on stored values: isText and isInteger reject null, while isTextOrNull accepts null
// for columns that may be unset.
bool isText(const QVariant &v) { return !v.isNull() && v.typeId() == QMetaType::QString; }
bool isTextOrNull(const QVariant &v) { return v.isNull() || v.typeId() == QMetaType::QString; }
bool isInteger(const QVariant &v) { return !v.isNull() && v.typeId() == QMetaType::LongLong; }

// Renders a row for the report as key=value pairs joined by ", ", with a null value written as
// null, for example "name=language, value=null".
QString describe(const SqlRow &row) {
    QStringList parts;
    for (auto it = row.begin(); it != row.end(); ++it)
        parts << it.key() + QStringLiteral("=") + (it->isNull() ? QStringLiteral("null") : it->toString());
    return parts.join(QStringLiteral(", "));
}

// Collects the named column from every row of the query, in result order; this gives the keys the
// fresh database knows, which readRows needs for its fallback.
QVariantList column(SqliteConnection &db, const QString &sql, const QString &name) {
    QVariantList values;
    for (const SqlRow &row : db.query(sql))
        values << row.value(name);
    return values;
}

/// The rows of `bulkSql`; when the table cannot be read as a whole, the rows `keySql` yields
/// for each key, one statement per key. Keys whose row cannot be read are noted and lost.
QList<SqlRow> readRows(SqliteConnection &old, const QString &bulkSql, const QString &keySql, const QVariantList &keys,
                       const QString &what, Report &report) {
    // A successful bulk read returns at once and the keys are never used; a failed one is noted
    // once before the key-by-key reading.
    try {
        return old.query(bulkSql);
    } catch (const SqliteError &e) {
        report.skipped << QStringLiteral("%1: %2; reading them one by one").arg(what, QString::fromUtf8(e.what()));
    }
    QList<SqlRow> rows;
    int unreadable = 0;
    QString lastError;
    // Each key runs as its own statement, so a failure costs only that key. A key the old table
    // lacks simply adds no row and no note. Only the text of the last error is kept.
    for (const QVariant &key : keys) {
        try {
            rows << old.query(keySql, {key});
        } catch (const SqliteError &e) {
            ++unreadable;
            lastError = QString::fromUtf8(e.what());
        }
    }
    // Example: 3 failures among 40 keys give one line "…: 3 of 40 unreadable (last error)" and
    // mark the kind lost; report.lose records each kind once.
    if (unreadable > 0) {
        report.skipped << QStringLiteral("%1: %2 of %3 unreadable (%4)").arg(what).arg(unreadable).arg(keys.size()).arg(lastError);
        report.lose(what);
    }
    return rows;
}

} // namespace

int migrateSettings(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    const QVariantList names = column(fresh, QStringLiteral("select name from settings"), QStringLiteral("name"));
    const QList<SqlRow> rows = readRows(old, QStringLiteral("select name, value from settings"),
                                        QStringLiteral("select name, value from settings where name = ?"), names,
                                        Lost::settings, report);
    // Sum of the rows changed by the updates, which is the function's result.
    int updated = 0;
    // Names whose update changed a row; the loop after this one compares them with the fresh
    // names.
    QSet<QString> carried;
    for (const SqlRow &row : rows) {
        if (!isText(row[QStringLiteral("name")]) || !isText(row[QStringLiteral("value")])) {
            report.skipped << QStringLiteral("settings row (%1)").arg(describe(row));
            continue;
        }
        // An update only: a name the fresh database lacks changes nothing. It is not noted here,
        // but it never enters `carried`.
        const int changed = fresh.execute(QStringLiteral("UPDATE settings SET value = ? WHERE name = ?"),
                                          {row[QStringLiteral("value")], row[QStringLiteral("name")]});
        updated += changed;
        if (changed > 0)
            carried.insert(row[QStringLiteral("name")].toString());
    }
    // A setting the new database has and the old one did not give keeps its default.
    for (const QVariant &name : names)
        if (!carried.contains(name.toString()))
            report.lose(Lost::settings);
    return updated;
}

int migrateFavorites(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    // Only favourites are read, so every other knot keeps the fresh database's flag; the fallback
    // keys are all knot ids in `fresh`.
    const QList<SqlRow> rows =
        readRows(old, QStringLiteral("select knotId from knot where favorite = 1"),
                 QStringLiteral("select knotId from knot where knotId = ? and favorite = 1"),
                 column(fresh, QStringLiteral("select knotId from knot"), QStringLiteral("knotId")), Lost::favorites,
                 report);
    int updated = 0;
    for (const SqlRow &row : rows) {
        // A row without an integer id is noted and marks favourites lost, since that knot's flag
        // cannot be carried.
        if (!isInteger(row[QStringLiteral("knotId")])) {
            report.skipped << QStringLiteral("favourite (%1)").arg(describe(row));
            report.lose(Lost::favorites);
            continue;
        }
        // An id the fresh database lacks updates nothing and is not noted.
        updated += fresh.execute(QStringLiteral("UPDATE knot SET favorite = 1 WHERE knotId = ?"),
                                 {row[QStringLiteral("knotId")]});
    }
    return updated;
}

int migrateVersion(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    // Read directly, without the readRows fallback, so a failure to read throws out of this
    // function. Because of limit 1, the loop below runs at most once.
    const QList<SqlRow> rows = old.query(QStringLiteral("select * from version limit 1"));
    if (rows.isEmpty())
        report.lose(Lost::dates);
    int updated = 0;
    for (const SqlRow &row : rows) {
        const QVariant firstDate = row[QStringLiteral("firstInstallDate")];
        const QVariant firstVersion = row[QStringLiteral("firstInstallVersion")];
        // Null dates and versions pass and are carried as null; any other kind drops the whole
        // row.
        if (!isTextOrNull(firstDate) || !isTextOrNull(firstVersion)) {
            report.skipped << QStringLiteral("version row (%1)").arg(describe(row));
            report.lose(Lost::dates);
            continue;
        }
        // The update has no WHERE, so it sets every row of the fresh version table.
        // versionInstallDate takes timestampText() rather than any value from the old row.
        updated += fresh.execute(
            QStringLiteral("UPDATE version SET versionInstallDate = ?, firstInstallDate = ?, firstInstallVersion = ?"),
            {timestampText(), firstDate, firstVersion});
    }
    return updated;
}

int migrateReviewRequest(SqliteConnection &old, SqliteConnection &fresh, Report &report) {
    // Same shape as the version step: at most one row, read without fallback. A missing row marks
    // the counters lost.
    const QList<SqlRow> rows = old.query(QStringLiteral("select * from review_request limit 1"));
    if (rows.isEmpty())
        report.lose(Lost::counters);
    int updated = 0;
    for (const SqlRow &row : rows) {
        const QVariant requests = row[QStringLiteral("reviewRequestCount")];
        const QVariant lastDate = row[QStringLiteral("lastReviewRequestDate")];
        const QVariant viewed = row[QStringLiteral("knotsViewedCount")];
        const QVariant opened = row[QStringLiteral("appOpenedCount")];
        // The three counts must be integers; only the last request date may be null.
        if (!isInteger(requests) || !isTextOrNull(lastDate) || !isInteger(viewed) || !isInteger(opened)) {
            report.skipped << QStringLiteral("review_request row (%1)").arg(describe(row));
            report.lose(Lost::counters);
            continue;
        }
        // No WHERE: every row of the fresh review_request table receives the old values.
        updated += fresh.execute(QStringLiteral("UPDATE review_request SET reviewRequestCount = ?, "
                                                "lastReviewRequestDate = ?, knotsViewedCount = ?, "
                                                "appOpenedCount = ?"),
                                 {requests, lastDate, viewed, opened});
    }
    return updated;
}

} // namespace corvella::migration
