#pragma once
// A small RAII wrapper over one sqlite3 connection: positional parameters, rows as
// column-name→value maps. Not thread-safe by itself; DatabaseUtil uses it from one thread.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <stdexcept>

struct sqlite3;

namespace corvella {

/// Thrown for every failure SQLite reports; carries SQLite's own message and primary result
/// code (SQLITE_READONLY, SQLITE_CORRUPT, ...; 0 when the failure is the wrapper's own).
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string &message, int code = 0) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }
    /// Whether the failure says the file cannot be written (read-only, full, I/O or cannot open).
    bool isWriteFailure() const;
    /// Whether SQLite found the file's structure damaged.
    bool isCorruption() const;

private:
    int m_code;
};

using SqlRow = QVariantMap;
using SqlParams = QVariantList;

class SqliteConnection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    /// Opens an existing database file; never creates one.
    SqliteConnection(const QString &path, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    /// Runs one statement and returns its rows, in result order.
    QList<SqlRow> query(const QString &sql, const SqlParams &params = {});
    /// Runs one statement that changes rows and returns how many it changed.
    int execute(const QString &sql, const SqlParams &params = {});
    /// Runs a script of several statements without parameters.
    void executeScript(const QString &sql);

    const QString &path() const { return m_path; }

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

} // namespace corvella
