/*
 * Publishes the fakes into the registry under the platform's service names, so app code that looks
 * those names up gets these objects. The sqlite fake is handed the data folder, and every shared
 * pointer is already set before the constructor body publishes it.
 */
#include "support/fake_platform.h"

namespace corvella::test {

FakePlatform::FakePlatform(const QString &dataDir) : sqlite(std::make_shared<FakeSqlite>(dataDir)) {
    using namespace platform;
    registry.registrarFor(QString::fromLatin1(names::deviceInfo)).publish(deviceInfo);
    registry.registrarFor(QString::fromLatin1(names::packageInfo)).publish(packageInfo);
    registry.registrarFor(QString::fromLatin1(names::paths)).publish(paths);
    registry.registrarFor(QString::fromLatin1(names::sqlite)).publish(sqlite);
    registry.registrarFor(QString::fromLatin1(names::urlOpener)).publish(urlOpener);
    registry.registrarFor(QString::fromLatin1(names::wakeLock)).publish(wakeLock);
}

} // namespace corvella::test
