/*
 * Reads shipped files by key below a root directory and caches decoded texts in a mutex-guarded
 * map, which copies of a bundle share through a shared_ptr. loadString answers from that cache at
 * once when it can. Otherwise it hands a copy of the bundle to a pool job that reads the file,
 * decodes it as UTF-8 and stores the text.
 */
#include "util/asset_bundle.h"

#include "util/run_on_pool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <stdexcept>

namespace corvella {

/// The loaded texts by key; shared by the copies of one bundle and by the pool jobs.
struct AssetBundle::TextCache {
    mutable QMutex mutex;
    QHash<QString, QString> texts;
};

AssetBundle::AssetBundle(QString root) : m_root(std::move(root)), m_texts(std::make_shared<TextCache>()) {}

QString AssetBundle::defaultRoot() {
    const QString fromEnv = qEnvironmentVariable("CORVELLA_ASSET_ROOT");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/corvella");
    // The installed layout counts only when its assets directory exists, and cleanPath drops the
    // ".." from the root it returns.
    if (QFileInfo::exists(installed + QStringLiteral("/assets")))
        return QDir::cleanPath(installed);
    return QStringLiteral(CORVELLA_DEFAULT_ASSET_ROOT);
}

QString AssetBundle::pathOf(const QString &key) const {
    return m_root + QLatin1Char('/') + key;
}

QByteArray AssetBundle::loadBytes(const QString &key) const {
    QFile file(pathOf(key));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read asset %1: %2").arg(key, file.errorString()).toStdString());
    return file.readAll();
}

bool AssetBundle::isCached(const QString &key) const {
    QMutexLocker lock(&m_texts->mutex);
    return m_texts->texts.contains(key);
}

QFuture<QString> AssetBundle::loadString(const QString &key) const {
    {
        // The lock is released before the pool job starts, so two misses on one key at the same
        // time may both read the file. The later insert then replaces the earlier text.
        QMutexLocker lock(&m_texts->mutex);
        const auto cached = m_texts->texts.constFind(key);
        if (cached != m_texts->texts.cend())
            return QtFuture::makeReadyFuture(*cached);
    }
    // The job holds its own copy of the bundle: it shares the cache and outlives this one.
    return runOnPool([bundle = *this, key] {
        const QString text = QString::fromUtf8(bundle.loadBytes(key));
        QMutexLocker lock(&bundle.m_texts->mutex);
        bundle.m_texts->texts.insert(key, text);
        return text;
    });
}

} // namespace corvella
