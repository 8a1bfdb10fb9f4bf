#pragma once
// Fakes of the platform services, for tests that run the real app library. They stop at the
// platform boundary: the database, assets and windows behind them are real.

#include "platform/platform_registry.h"
#include "support/fake_device.h"

#include <QFuture>

#include <memory>

namespace corvella::test {

class FakeSqlite : public platform::SqliteService {
public:
    explicit FakeSqlite(QString dir) : dir(std::move(dir)) {}
    QFuture<QString> databasesPath() override { return QtFuture::makeReadyFuture(dir); }
    QString dir;
};

class FakeWakeLock : public platform::WakeLockService {
public:
    void enable() override { calls << QStringLiteral("enable"); }
    void disable() override { calls << QStringLiteral("disable"); }
    QStringList calls;
};

class FakePaths : public platform::PathService {
public:
    QFuture<QString> documentsDirectory() override { return QtFuture::makeReadyFuture(QStringLiteral("/tmp")); }
};

class FakeUrlOpener : public platform::UrlOpenerService {
public:
    QFuture<bool> openUrl(const QUrl &url) override {
        opened << url;
        return QtFuture::makeReadyFuture(true);
    }
    QList<QUrl> opened;
};

/// A registry with the services the app binds at start and the wake lock, over a data folder.
struct FakePlatform {
    explicit FakePlatform(const QString &dataDir);

    platform::PlatformRegistry registry;
    std::shared_ptr<FakeSqlite> sqlite;
    std::shared_ptr<FakeWakeLock> wakeLock = std::make_shared<FakeWakeLock>();
    std::shared_ptr<FakePaths> paths = std::make_shared<FakePaths>();
    std::shared_ptr<FakeUrlOpener> urlOpener = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeDeviceInfo> deviceInfo = std::make_shared<FakeDeviceInfo>();
    std::shared_ptr<FakePackageInfo> packageInfo = std::make_shared<FakePackageInfo>();
};

} // namespace corvella::test
