/*
 * Decides whether an open working database can serve the app. The checks run in a fixed order, and
 * the first failure decides the result. First comes a read of sqlite_master, then quick_check,
 * then the version row. Only for a database of the current data version does it also compare
 * tables, columns, rows and settings against what the pristine database has. Needs come in as a
 * function, so the pristine database is read only when that last comparison runs.
 */
#include "dao/database_health.h"

#include <QStringList>

namespace corvella {
namespace {

QMap<QString, QSet<QString>> tableColumns(SqliteConnection &db) {
    QMap<QString, QSet<QString>> columns;
    for (const SqlRow &row : db.query(QStringLiteral("select m.name as tableName, p.name as columnName "
                                                     "from sqlite_master m, pragma_table_info(m.name) p "
                                                     "where m.type = 'table'")))
        columns[row.value(QStringLiteral("tableName")).toString()].insert(row.value(QStringLiteral("columnName")).toString());
    return columns;
}

QSet<QString> settingNames(SqliteConnection &db) {
    QSet<QString> names;
    for (const SqlRow &row : db.query(QStringLiteral("select name from settings")))
        names.insert(row.value(QStringLiteral("name")).toString());
    return names;
}

qint64 rowCount(SqliteConnection &db, const QString &table) {
    // The table name is pasted into the SQL. In this file it is only ever "version" or
    // "review_request".
    return db.query(QStringLiteral("select count(*) as n from ") + table).value(0).value(QStringLiteral("n")).toLongLong();
}

/// What the database lacks of `needs`, one entry per missing table, column, row or setting.
QStringList lacking(SqliteConnection &db, const DatabaseNeeds &needs) {
    QStringList missing;
    const auto columns = tableColumns(db);
    for (auto it = needs.columns.begin(); it != needs.columns.end(); ++it) {
        if (!columns.contains(it.key())) {
            missing << QStringLiteral("table %1").arg(it.key());
            continue;
        }
        for (const QString &column : it.value())
            if (!columns[it.key()].contains(column))
                missing << QStringLiteral("column %1.%2").arg(it.key(), column);
    }
    // The row and settings checks query tables by name and would throw if a table or column were
    // missing, so schema gaps are reported alone.
    if (!missing.isEmpty())
        return missing;
    // Each of these tables needs at least one row; a missing row is listed as, for example, "the
    // version row".
    for (const QString &table : {QStringLiteral("version"), QStringLiteral("review_request")})
        if (rowCount(db, table) == 0)
            missing << QStringLiteral("the %1 row").arg(table);
    const QSet<QString> present = settingNames(db);
    for (const QString &name : needs.settings)
        if (!present.contains(name))
            missing << QStringLiteral("setting %1").arg(name);
    return missing;
}

} // namespace

DatabaseNeeds DatabaseNeeds::of(SqliteConnection &pristine) {
    // Reads the same table, column and setting data from the pristine database that lacking later
    // reads from the working one.
    return {tableColumns(pristine), settingNames(pristine)};
}

QString damageName(Damage damage) {
    switch (damage) {
    case Damage::None:
        return QStringLiteral("intact");
    case Damage::Unreadable:
        return QStringLiteral("unreadable");
    case Damage::Corrupt:
        return QStringLiteral("corrupt");
    case Damage::Incomplete:
        return QStringLiteral("incomplete");
    }
    // Reached only for a value outside the listed enumerators, which gives an empty name.
    return {};
}

DatabaseHealth examineDatabase(SqliteConnection &db, const QString &dataVersion,
                               const std::function<DatabaseNeeds()> &needs) {
    try {
        // The first read that touches the file. Its error is treated as corruption only when
        // SqliteError says so; any other failure, such as a file that is not a database, counts as
        // unreadable.
        db.query(QStringLiteral("select count(*) from sqlite_master"));
    } catch (const SqliteError &e) {
        return {e.isCorruption() ? Damage::Corrupt : Damage::Unreadable, QString::fromUtf8(e.what()), {}};
    }
    try {
        // quick_check returns a single row "ok" when the database is sound, and otherwise one row
        // per problem. For example, two problem rows count as corrupt, and the first message goes
        // into the detail.
        const QList<SqlRow> problems = db.query(QStringLiteral("PRAGMA quick_check"));
        const QString first = problems.value(0).value(QStringLiteral("quick_check")).toString();
        if (problems.size() != 1 || first != QStringLiteral("ok"))
            return {Damage::Corrupt, QStringLiteral("quick_check: ") + first, {}};
    } catch (const SqliteError &e) {
        return {Damage::Corrupt, QString::fromUtf8(e.what()), {}};
    }
    try {
        const QList<SqlRow> rows = db.query(QStringLiteral("select versionNumber from version"));
        if (rows.isEmpty())
            return {Damage::Incomplete, QStringLiteral("the version table has no row"), {}};
        const QString version = rows.first().value(QStringLiteral("versionNumber")).toString();
        // A different version counts as intact without the needs check, and the version is
        // returned so the caller can rebuild.
        if (version != dataVersion)
            return {Damage::None, {}, version};
        const QStringList missing = lacking(db, needs());
        if (!missing.isEmpty())
            return {Damage::Incomplete, QStringLiteral("lacks ") + missing.join(QStringLiteral(", ")), version};
        return {Damage::None, {}, version};
    } catch (const SqliteError &e) {
        // Failures at this stage, such as a missing version table, count as incomplete, with no
        // version known.
        return {Damage::Incomplete, QString::fromUtf8(e.what()), {}};
    }
}

} // namespace corvella
