/*
 * Gathers device facts from files under a root directory: the firmware's product name from sysfs,
 * and the distribution's name and version from os-release. Each falls back to what QSysInfo
 * reports. deviceInfo reads the live system with an empty root and returns an already finished
 * future.
 */
#include "device_info.h"

#include <QFile>
#include <QSysInfo>

namespace corvella::host {

namespace {

QString readFirstLine(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Only the trimmed first line counts. An unreadable file gives an empty string, which sends
    // the caller to its fallback.
    return QString::fromUtf8(file.readLine()).trimmed();
}

/// One value of os-release, with the shell quoting removed; empty when absent.
QString osReleaseValue(const QString &rootDir, QLatin1String key) {
    // /etc/os-release is the administrator's copy; /usr/lib/os-release the vendor's fallback.
    for (const char *relative : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(rootDir + QLatin1String(relative));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // The key must be followed directly by '=', so key VERSION skips VERSION_ID=1.
            if (!line.startsWith(key) || line.mid(key.size(), 1) != QLatin1String("="))
                continue;
            QString value = line.mid(key.size() + 1);
            // Only a matching outer pair of quotes is stripped: "Example OS" becomes Example OS,
            // while a lone quote stays.
            if (value.size() >= 2 &&
                (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
                value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            return value.trimmed();
        }
        // The first readable file decides. If it lacks the key, the vendor's copy is not
        // consulted.
        return {};
    }
    return {};
}

} // namespace

void DesktopDeviceInfo::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::DeviceInfoService>(std::make_shared<DesktopDeviceInfo>());
}

QFuture<platform::DeviceFacts> DesktopDeviceInfo::deviceInfo() {
    return QtFuture::makeReadyFuture(readFacts(QString()));
}

platform::DeviceFacts DesktopDeviceInfo::readFacts(const QString &rootDir) {
    QString root = rootDir;
    // Trailing slashes are dropped, so "/" becomes empty and the absolute paths below are not
    // doubled into //sys.
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);

    platform::DeviceFacts facts;
    facts.machine = readFirstLine(root + QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (facts.machine.isEmpty())
        facts.machine = QSysInfo::currentCpuArchitecture();

    facts.systemName = osReleaseValue(root, QLatin1String("NAME"));
    if (facts.systemName.isEmpty()) {
        facts.systemName = QSysInfo::kernelType();
        if (!facts.systemName.isEmpty())
            facts.systemName[0] = facts.systemName[0].toUpper();
    }

    facts.systemVersion = osReleaseValue(root, QLatin1String("VERSION_ID"));
    if (facts.systemVersion.isEmpty())
        facts.systemVersion = QSysInfo::kernelVersion();
    return facts;
}

} // namespace corvella::host
