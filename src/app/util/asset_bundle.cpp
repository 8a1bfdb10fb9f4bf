#include "util/asset_bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace corvella {

AssetBundle::AssetBundle(QString root) : m_root(std::move(root)) {}

QString AssetBundle::defaultRoot() {
    const QString fromEnv = qEnvironmentVariable("CORVELLA_ASSET_ROOT");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/corvella");
    if (QFileInfo::exists(installed + QStringLiteral("/assets")))
        return QDir::cleanPath(installed);
    return QStringLiteral(CORVELLA_DEFAULT_ASSET_ROOT);
}

QString AssetBundle::pathOf(const QString &key) const { return m_root + QLatin1Char('/') + key; }

QByteArray AssetBundle::loadBytes(const QString &key) const {
    QFile file(pathOf(key));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read asset %1: %2").arg(key, file.errorString()).toStdString());
    return file.readAll();
}

} // namespace corvella
