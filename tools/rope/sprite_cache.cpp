#include "rope/sprite_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvella::rope {

QString cacheKey(const QString &key, const QByteArray &source, const QString &rendererHash, const QString &options) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QByteArray &part : {key.toUtf8(), source, rendererHash.toUtf8(), options.toUtf8()}) {
        h.addData(QByteArray::number(part.size()) + ':');
        h.addData(part);
    }
    return QString::fromLatin1(h.result().toHex());
}

bool restoreFromCache(const QString &root, const QString &hash, const QStringList &files, const QStringList &targets) {
    const QDir entry(root + QLatin1Char('/') + hash);
    for (const QString &f : files)
        if (!QFileInfo::exists(entry.filePath(f)))
            return false;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString to = targets[i] + QLatin1Char('/') + files[i];
        QDir().mkpath(targets[i]);
        QFile::remove(to);
        if (!QFile::copy(entry.filePath(files[i]), to))
            return false;
    }
    return true;
}

void storeInCache(const QString &root, const QString &hash, const QStringList &files, const QStringList &sources) {
    const QString final = root + QLatin1Char('/') + hash;
    if (QFileInfo::exists(final))
        return;
    const QString temp = root + QStringLiteral("/.tmp-") + hash + QLatin1Char('-') +
                         QString::number(QCoreApplication::applicationPid());
    QDir(temp).removeRecursively();
    if (!QDir().mkpath(temp))
        return;
    for (qsizetype i = 0; i < files.size(); ++i)
        if (!QFile::copy(sources[i] + QLatin1Char('/') + files[i], temp + QLatin1Char('/') + files[i])) {
            QDir(temp).removeRecursively();
            return;
        }
    if (!QDir().rename(temp, final))
        QDir(temp).removeRecursively(); // another build stored the same entry meanwhile
}

} // namespace corvella::rope
