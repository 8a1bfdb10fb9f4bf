/*
 * Keeps rendered outputs in a folder per content hash under a cache root. cacheKey derives the
 * hash. storeInCache fills a temporary folder and renames it into place. restoreFromCache copies
 * the files out, and pruneCache deletes the entries used least recently. Both storing and
 * restoring rewrite the entry's .used file, whose modification time is what pruning sorts by.
 */
#include "rope/sprite_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace corvella::rope {
namespace {

// Touched whenever an entry is stored or restored: its time orders the entries for pruning.
const QString kUsed = QStringLiteral(".used");

void markUsed(const QDir &entry) {
    QFile used(entry.filePath(kUsed));
    if (used.open(QIODevice::WriteOnly | QIODevice::Truncate))
        used.write(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1());
}

} // namespace

QString cacheKey(const QString &key, const QByteArray &source, const QString &rendererHash, const QString &options) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Each part is preceded by its length, so moving bytes between parts changes the hash. For
    // example, "ab" then "c" hashes "2:ab1:c", while "a" then "bc" hashes "1:a2:bc".
    for (const QByteArray &part : {key.toUtf8(), source, rendererHash.toUtf8(), options.toUtf8()}) {
        h.addData(QByteArray::number(part.size()) + ':');
        h.addData(part);
    }
    return QString::fromLatin1(h.result().toHex());
}

// Every file is checked before any is copied, so a missing file returns false without touching the
// targets.
bool restoreFromCache(const QString &root, const QString &hash, const QStringList &files, const QStringList &targets) {
    const QDir entry(root + QLatin1Char('/') + hash);
    for (const QString &f : files)
        if (!QFileInfo::exists(entry.filePath(f)))
            return false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString to = targets[i] + QLatin1Char('/') + files[i];
        QDir().mkpath(targets[i]);
        // QFile::copy does not overwrite an existing file, so the old target is removed first.
        QFile::remove(to);
        if (!QFile::copy(entry.filePath(files[i]), to))
            return false;
    }
    markUsed(entry);
    return true;
}

void storeInCache(const QString &root, const QString &hash, const QStringList &files, const QStringList &sources) {
    const QString final = root + QLatin1Char('/') + hash;
    // An existing entry is kept as it is and is not marked used again.
    if (QFileInfo::exists(final))
        return;
    // The process id keeps two builds storing the same hash from sharing one temporary folder.
    const QString temp = root + QStringLiteral("/.tmp-") + hash + QLatin1Char('-') +
                         QString::number(QCoreApplication::applicationPid());
    // Clears a folder left by an earlier run that had the same process id.
    QDir(temp).removeRecursively();
    if (!QDir().mkpath(temp))
        return;
    for (qsizetype i = 0; i < files.size(); ++i)
        if (!QFile::copy(sources[i] + QLatin1Char('/') + files[i], temp + QLatin1Char('/') + files[i])) {
            QDir(temp).removeRecursively();
            return;
        }
    // Marked before the rename, so the entry shows up with its .used time already in place.
    markUsed(QDir(temp));
    if (!QDir().rename(temp, final))
        QDir(temp).removeRecursively(); // another build stored the same entry meanwhile
}

void pruneCache(const QString &root, const QString &file, int keep) {
    struct Entry {
        QString path;
        QDateTime used;
    };
    std::vector<Entry> entries;
    const QDir dir(root);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir entry(dir.filePath(name));
        if (!QFileInfo::exists(entry.filePath(file)))
            continue;
        const QFileInfo used(entry.filePath(kUsed));
        // An entry without .used is dated by its folder's own modification time.
        entries.push_back({entry.path(), (used.exists() ? used : QFileInfo(entry.path())).lastModified()});
    }
    if (int(entries.size()) <= keep)
        return;
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        // Newest first, with ties broken by path so the order does not depend on how the directory
        // is listed.
        return a.used != b.used ? a.used > b.used : a.path < b.path;
    });
    // A negative keep counts as 0, so every matching entry is removed.
    for (size_t i = size_t(std::max(keep, 0)); i < entries.size(); ++i)
        QDir(entries[i].path).removeRecursively();
}

} // namespace corvella::rope
