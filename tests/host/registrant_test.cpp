// The registrant publishes the nine desktop services in the app's order, each one reachable
// through its interface exactly as the app will look it up.
#include "data_version.h"
#include "host_service_registrant.h"
#include "platform/platform_registry.h"
#include "services/device_info.h"
#include "services/mail_composer.h"
#include "services/package_info.h"
#include "services/path_provider.h"
#include "services/share_sheet.h"
#include "services/sqlite_database.h"
#include "services/store_review.h"
#include "services/url_opener.h"
#include "services/wake_lock.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace corvella::host {
namespace {

namespace names = platform::names;

QString nameOf(const char *name) {
    return QString::fromLatin1(name);
}

/// True when the service published under the name is, seen through the app's interface,
/// the desktop class meant for that name (two swapped names would not be).
template <class Interface, class Desktop>
bool publishedAs(const platform::PlatformRegistry &registry, const char *name) {
    const auto service = registry.service<Interface>(nameOf(name));
    return dynamic_cast<Desktop *>(service.get()) != nullptr;
}

TEST(HostServiceRegistrant, RegistersTheNineServicesInOrder) {
    platform::PlatformRegistry registry;
    HostServiceRegistrant::registerWith(registry);

    const QStringList expected{
        nameOf(names::deviceInfo),  nameOf(names::mailComposer), nameOf(names::storeReview),
        nameOf(names::packageInfo), nameOf(names::paths),        nameOf(names::share),
        nameOf(names::sqlite),      nameOf(names::urlOpener),    nameOf(names::wakeLock)};
    EXPECT_EQ(registry.registeredNames(), expected);
}

TEST(HostServiceRegistrant, EachServiceIsReachableThroughItsInterface) {
    platform::PlatformRegistry registry;
    HostServiceRegistrant::registerWith(registry);

    EXPECT_TRUE((publishedAs<platform::DeviceInfoService, DesktopDeviceInfo>(registry, names::deviceInfo)));
    EXPECT_TRUE(
        (publishedAs<platform::MailComposerService, DesktopMailComposer>(registry, names::mailComposer)));
    EXPECT_TRUE(
        (publishedAs<platform::StoreReviewService, DesktopStoreReview>(registry, names::storeReview)));
    EXPECT_TRUE(
        (publishedAs<platform::PackageInfoService, DesktopPackageInfo>(registry, names::packageInfo)));
    EXPECT_TRUE((publishedAs<platform::PathService, DesktopPathProvider>(registry, names::paths)));
    EXPECT_TRUE((publishedAs<platform::ShareService, DesktopShareSheet>(registry, names::share)));
    EXPECT_TRUE((publishedAs<platform::SqliteService, DesktopSqliteDatabase>(registry, names::sqlite)));
    EXPECT_TRUE((publishedAs<platform::UrlOpenerService, DesktopUrlOpener>(registry, names::urlOpener)));
    EXPECT_TRUE((publishedAs<platform::WakeLockService, DesktopWakeLock>(registry, names::wakeLock)));

    // A call through the interface lands in the desktop implementation.
    const auto package = registry.service<platform::PackageInfoService>(nameOf(names::packageInfo));
    const platform::PackageFacts facts = test::await(package->packageInfo());
    EXPECT_EQ(facts.version, QStringLiteral(CORVELLA_DATA_VERSION)); // the product version is the data version
    EXPECT_FALSE(facts.buildNumber.isEmpty());
}

} // namespace
} // namespace corvella::host
