#pragma once
// The little of SQLite the catalogue tools need: run a script, run one statement with
// positional parameters, read rows. Every failure throws with SQLite's message and the file.

#include <QList>
#include <QString>
#include <QVariant>

#include <map>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace corvella::catalogue {

class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class SqliteFile {
public:
    enum class Mode { Create, ReadOnly };

    SqliteFile(const QString &path, Mode mode);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    /// Runs every statement of `sql`, which takes no parameters.
    void script(const QString &sql);
    /// Runs one statement with positional parameters (null QVariant binds NULL); prepared once per text.
    void run(const QString &sql, const QVariantList &params = {});
    /// The rows of one statement, each a list of column values (qint64, double, QString or null).
    QList<QVariantList> rows(const QString &sql, const QVariantList &params = {});

private:
    sqlite3_stmt *prepared(const QString &sql, const QVariantList &params);
    [[noreturn]] void fail(const QString &what) const;

    QString m_path;
    sqlite3 *m_db = nullptr;
    std::map<QString, sqlite3_stmt *> m_statements;
};

} // namespace corvella::catalogue
