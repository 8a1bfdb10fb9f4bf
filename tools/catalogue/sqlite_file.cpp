/*
 * Wraps one SQLite connection for the catalogue tools, turning every SQLite failure into a
 * SqliteError that names the file. `script` runs parameterless SQL text directly, while `run` and
 * `rows` go through `prepared`, which keeps one compiled statement per distinct SQL text in
 * `m_statements` for the connection's lifetime and rebinds it on each call. The destructor
 * finalizes all cached statements before closing the connection.
 */
#include "catalogue/sqlite_file.h"

#include <sqlite3.h>

namespace corvella::catalogue {

SqliteFile::SqliteFile(const QString &path, Mode mode) : m_path(path) {
    const int flags =
        mode == Mode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // sqlite3_open_v2 can hand back a handle even when opening fails, so the message is read from
    // it before it is closed; the constructor throws, so the destructor never runs and the handle
    // must be closed here.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        throw SqliteError(QStringLiteral("%1: cannot open: %2").arg(path, message));
    }
}

SqliteFile::~SqliteFile() {
    // SQLite will not fully close a connection while prepared statements are still live, so the
    // cached ones are finalized first.
    for (auto &[sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void SqliteFile::fail(const QString &what) const {
    throw SqliteError(
        QStringLiteral("%1: %2: %3").arg(m_path, what, QString::fromUtf8(sqlite3_errmsg(m_db))));
}

void SqliteFile::script(const QString &sql) {
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw SqliteError(QStringLiteral("%1: %2").arg(m_path, message));
    }
}

sqlite3_stmt *SqliteFile::prepared(const QString &sql, const QVariantList &params) {
    // A new text inserts a null entry; a failed prepare erases it so a later call does not reuse a
    // null statement.
    sqlite3_stmt *&statement = m_statements[sql];
    if (!statement &&
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        m_statements.erase(sql);
        fail(sql);
    }
    // The cached statement may still hold the previous call's state and bindings, so both are
    // cleared before binding anew.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite parameters are 1-based, hence i + 1; supplying more values than the statement has
    // placeholders makes the bind fail and throw.
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &value = params[i];
        int rc = SQLITE_OK;
        if (value.isNull())
            rc = sqlite3_bind_null(statement, i + 1);
        else if (value.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(statement, i + 1, value.toDouble());
        else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            rc = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        else
            rc = sqlite3_bind_text(statement, i + 1, value.toString().toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            fail(sql);
    }
    return statement;
}

void SqliteFile::run(const QString &sql, const QVariantList &params) {
    sqlite3_stmt *statement = prepared(sql, params);
    // A statement that yields a row returns SQLITE_ROW rather than SQLITE_DONE, so `run` rejects
    // queries; use `rows` for them.
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(sql);
}

QList<QVariantList> SqliteFile::rows(const QString &sql, const QVariantList &params) {
    sqlite3_stmt *statement = prepared(sql, params);
    QList<QVariantList> result;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row << QVariant(qint64(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(statement, c));
                break;
            case SQLITE_NULL:
                row << QVariant();
                break;
            // Text and blob columns both land here and are read as UTF-8 text.
            default:
                row << QVariant(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, c))));
            }
        }
        result << row;
    }
    // Stepping ends on SQLITE_DONE; any other code, including a mid-query error, throws.
    if (rc != SQLITE_DONE)
        fail(sql);
    return result;
}

} // namespace corvella::catalogue
