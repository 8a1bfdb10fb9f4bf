#pragma once
// The app's services made fresh for one test, without the process-wide registry: a working
// database of its own over the fixture catalogue and assets, the real data, environment,
// settings and message services, and fakes only at the platform boundary. For the screens'
// state objects, which take their services as constructor arguments in tests.

#include "dao/database_util.h"
#include "service/database_service.h"
#include "service/environment_service.h"
#include "service/message_service.h"
#include "service/settings_service.h"
#include "support/fake_device.h"
#include "support/fake_messaging.h"
#include "support/test_support.h"
#include "util/asset_bundle.h"

#include <QTemporaryDir>

#include <memory>

namespace corvella::test {

struct ServiceHarness {
    QTemporaryDir dir;
    DatabaseUtil db{DatabaseUtil::Options{.databaseDirectory = [path = dir.path()] { return path; },
                                          .assetRoot = fixtureAssetRoot(),
                                          .sqliteVersion = {},
                                          .afterStep = {}}};
    AssetBundle assets{fixtureAssetRoot()};
    DatabaseService database{db, assets};
    std::shared_ptr<FakeDeviceInfo> device = std::make_shared<FakeDeviceInfo>();
    std::shared_ptr<FakePackageInfo> package = std::make_shared<FakePackageInfo>();
    /// The device locale; the fixture's empty language row resolves it on the first read.
    QString localeName = QStringLiteral("en_US");
    EnvironmentService environment{device, package, [this] { return localeName; }};
    SettingsService settings{database, environment};
    std::shared_ptr<FakeMailComposer> composer = std::make_shared<FakeMailComposer>();
    std::shared_ptr<FakeShareSheet> shareSheet = std::make_shared<FakeShareSheet>();
    std::shared_ptr<FakeStoreReview> store = std::make_shared<FakeStoreReview>();
    MessageService messages{database, environment, composer, shareSheet, store};

    // Work still queued on the database (a reload after the last notification) finishes first.
    ~ServiceHarness() { await(db.getReviewRequest()); }
};

} // namespace corvella::test
