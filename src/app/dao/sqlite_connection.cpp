/*
 * Wraps one sqlite3 handle. prepare compiles a statement, checks its placeholder count against the
 * parameter list and binds each QVariant by its type; query steps it into rows keyed by column
 * name, and execute steps it to the end and reports the changed rows. Every SQLite failure becomes
 * a SqliteError with the library's message and primary result code. The unique_ptr finalizes the
 * statement on every path, thrown or not.
 */
#include "dao/sqlite_connection.h"

#include <sqlite3.h>

#include <memory>

namespace corvella {
namespace {

[[noreturn]] void fail(sqlite3 *db, const QString &what) {
    // & 0xff reduces any extended result code to its primary one, which is the form isWriteFailure
    // and isCorruption compare against.
    throw SqliteError((what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db))).toStdString(),
                      sqlite3_errcode(db) & 0xff);
}

void bind(sqlite3 *db, sqlite3_stmt *stmt, int index, const QVariant &value) {
    int rc = SQLITE_OK;
    // A null QVariant binds SQL NULL whatever its type; bool and every integer type go in as a
    // 64-bit integer, so true is stored as 1.
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local QByteArray ends with
        // this case.
        rc = sqlite3_bind_blob64(stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    // Every other type, QString included, is bound as the UTF-8 of its toString().
    default: {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text64(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
    if (rc != SQLITE_OK)
        fail(db, QStringLiteral("cannot bind parameter %1").arg(index));
}

QVariant columnValue(sqlite3_stmt *stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        // Integers always come back as qint64, whatever width they had when written.
        return QVariant::fromValue<qint64>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)),
                                 sqlite3_column_bytes(stmt, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    // SQLITE_NULL gives an invalid QVariant.
    default:
        return QVariant();
    }
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3 *db, const QString &sql, const SqlParams &params) {
    sqlite3_stmt *raw = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // The tail pointer is null, so only the first statement of the text is compiled and anything
    // after it is ignored; query and execute therefore run one statement each.
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &raw, nullptr) != SQLITE_OK)
        fail(db, QStringLiteral("cannot prepare \"%1\"").arg(sql.simplified()));
    Statement stmt(raw, &sqlite3_finalize);
    // sqlite3_bind_parameter_count gives the largest ?N index, so a text that uses ?1 once and ?2
    // three times needs exactly two values. A mismatch throws with code 0, as the wrapper's own
    // failure.
    if (sqlite3_bind_parameter_count(raw) != params.size())
        throw SqliteError(QStringLiteral("\"%1\" takes %2 parameters, %3 given")
                              .arg(sql.simplified())
                              .arg(sqlite3_bind_parameter_count(raw))
                              .arg(params.size())
                              .toStdString());
    for (int i = 0; i < params.size(); ++i)
        bind(db, raw, i + 1, params.at(i));
    return stmt;
}

} // namespace

bool SqliteError::isWriteFailure() const {
    return m_code == SQLITE_READONLY || m_code == SQLITE_FULL || m_code == SQLITE_IOERR || m_code == SQLITE_CANTOPEN ||
           m_code == SQLITE_PERM;
}

bool SqliteError::isCorruption() const { return m_code == SQLITE_CORRUPT; }

SqliteConnection::SqliteConnection(const QString &path, Mode mode) : m_path(path) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // FULLMUTEX makes SQLite serialise use of the handle. No CREATE flag is passed, so a missing
    // file fails to open instead of being made.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, and that handle still has to
        // be closed; a null handle means the allocation itself failed.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(m_db);
        throw SqliteError(QStringLiteral("cannot open %1: %2").arg(path, message).toStdString(), rc & 0xff);
    }
    // A locked database is retried for up to 2000 ms before a step fails with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 2000);
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(m_db); }

QList<SqlRow> SqliteConnection::query(const QString &sql, const SqlParams &params) {
    Statement stmt = prepare(m_db, sql, params);
    QList<SqlRow> rows;
    const int columns = sqlite3_column_count(stmt.get());
    QStringList names;
    // Column names are read once per statement. Since rows are maps keyed by these names, two
    // result columns with the same name keep only the later value.
    for (int c = 0; c < columns; ++c)
        names << QString::fromUtf8(sqlite3_column_name(stmt.get(), c));
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        SqlRow row;
        for (int c = 0; c < columns; ++c)
            row.insert(names.at(c), columnValue(stmt.get(), c));
        rows.append(std::move(row));
    }
    // Any step result other than SQLITE_DONE ends the loop early and throws, and the rows already
    // read are dropped.
    if (rc != SQLITE_DONE)
        fail(m_db, QStringLiteral("cannot run \"%1\"").arg(sql.simplified()));
    return rows;
}

int SqliteConnection::execute(const QString &sql, const SqlParams &params) {
    Statement stmt = prepare(m_db, sql, params);
    int rc;
    // Rows the statement returns are stepped past and discarded.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(m_db, QStringLiteral("cannot run \"%1\"").arg(sql.simplified()));
    return sqlite3_changes(m_db);
}

void SqliteConnection::executeScript(const QString &sql) {
    char *error = nullptr;
    // sqlite3_exec runs the statements of the text in turn and stops at the first error. The error
    // thrown carries code 0, so isWriteFailure and isCorruption are false for script failures.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        // The message buffer belongs to SQLite; it is copied into a QString first and then
        // released with sqlite3_free.
        sqlite3_free(error);
        throw SqliteError(QStringLiteral("cannot run script: %1").arg(message).toStdString());
    }
}

} // namespace corvella
