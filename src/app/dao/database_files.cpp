/*
 * File steps of the database life cycle, built on POSIX calls and Qt. Every failure that gets
 * reported goes through fail and is thrown as DataFolderError. Data counts as durable only after
 * fsync: a write is synced through its file handle, and a rename is synced through its folder.
 */
#include "dao/database_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>


namespace corvella::dbfiles {
namespace {

[[noreturn]] void fail(const QString &message) { throw DataFolderError(message.toStdString()); }

void syncPath(const QString &path, int flags) {
    // `flags` chooses between a plain file and a folder; move passes O_DIRECTORY.
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        fail(QStringLiteral("cannot open %1 to sync it").arg(path));
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        fail(QStringLiteral("cannot sync %1").arg(path));
}

} // namespace

bool exists(const QString &path) { return QFileInfo::exists(path); }

void removeDatabase(const QString &path) {
    // The results are ignored: a file that is absent counts the same as one that was removed.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

void move(const QString &from, const QString &to) {
    // ::rename replaces an existing target in one step, so `to` always names either the old file
    // or the new one.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fail(QStringLiteral("cannot move %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(::strerror(errno))));
    // Syncing the folder records the new directory entry itself, not just the file's contents.
    syncPath(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY);
}

void writeDurably(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    // flush only hands the bytes to the operating system; fsync pushes them to storage.
    if (::fsync(file.handle()) != 0)
        fail(QStringLiteral("cannot sync %1").arg(path));
}

void sync(const QString &path) { syncPath(path, O_RDONLY); }

void makePath(const QString &dir) { QDir().mkpath(dir); }

void removeEntry(const QString &path) {
    const QFileInfo info(path);
    // A symlink to a folder is removed as a link, so the folder it points to is left untouched.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void keepNewest(const QString &dir, const QString &pattern, int keep) {
    const QStringList names =
        QDir(dir).entryList({pattern}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    // Names are in ascending order, so the oldest come first. With 5 names and keep = 3, indices 0
    // and 1 are removed. When keep is at least the count, nothing is removed.
    for (qsizetype i = 0; i + keep < names.size(); ++i)
        removeEntry(QDir(dir).filePath(names.at(i)));
}

} // namespace corvella::dbfiles
