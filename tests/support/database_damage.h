#pragma once
// Harm done to a working database, as a failing disk, a full one or a person poking at the
// data folder would, generated from a sound database rather than kept as binary files.

#include "dao/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <stdexcept>

namespace corvella::test {

/// Harms the database file at the given path.
using Harm = std::function<void(const QString &knotsDb)>;

inline void runSql(const QString &path, const char *script) {
    SqliteConnection(path, SqliteConnection::Mode::ReadWrite).executeScript(QString::fromLatin1(script));
}

/// Overwrites the b-tree page header of `table`'s root page with its bitwise complement.
inline void breakTablePage(const QString &path, const char *table) {
    qint64 root = 0, pageSize = 0;
    {
        SqliteConnection db(path, SqliteConnection::Mode::ReadOnly);
        root = db.query(QStringLiteral("select rootpage from sqlite_master where name = ?"), {QString::fromLatin1(table)})
                   .value(0)
                   .value(QStringLiteral("rootpage"))
                   .toLongLong();
        pageSize = db.query(QStringLiteral("PRAGMA page_size")).value(0).value(QStringLiteral("page_size")).toLongLong();
    }
    QFile file(path);
    if (root < 2 || !file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot reach the table's page");
    file.seek((root - 1) * pageSize);
    QByteArray header = file.read(12);
    for (char &byte : header)
        byte = char(~byte);
    file.seek((root - 1) * pageSize);
    file.write(header);
}

inline void truncateToHalf(const QString &path) { QFile(path).resize(QFileInfo(path).size() / 2); }

inline void replaceWithFolder(const QString &path) {
    QFile::remove(path);
    QDir().mkpath(path + QStringLiteral("/inside"));
}

inline void emptyFile(const QString &path) { QFile(path).resize(0); }

/// 8 KiB of bytes that are no database, the same every time.
inline void randomBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the file");
    QByteArray bytes(8192, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((quint32(i) * 2654435761u) >> 13);
    file.write(bytes);
}

} // namespace corvella::test
