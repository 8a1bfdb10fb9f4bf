/*
 * Publishes each desktop service in a platform registry. For every service it asks the registry
 * for a registrar under that service's registration name and hands the registrar to the service's
 * static registerWith. The calls run one after another in a fixed order.
 */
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

namespace corvella::host {

namespace {

/// Asks the registry for a registrar under the name and hands it to the service's own entry.
template <class Service> void registerAs(platform::PlatformRegistry &registry, const char *name) {
    auto registrar = registry.registrarFor(QString::fromLatin1(name));
    Service::registerWith(registrar);
}

} // namespace

void HostServiceRegistrant::registerWith(platform::PlatformRegistry &registry) {
    namespace names = platform::names;
    // The services reach the registry in the order of these calls. A new service needs one more
    // line here, with its name taken from platform::names.
    registerAs<DesktopDeviceInfo>(registry, names::deviceInfo);
    registerAs<DesktopMailComposer>(registry, names::mailComposer);
    registerAs<DesktopStoreReview>(registry, names::storeReview);
    registerAs<DesktopPackageInfo>(registry, names::packageInfo);
    registerAs<DesktopPathProvider>(registry, names::paths);
    registerAs<DesktopShareSheet>(registry, names::share);
    registerAs<DesktopSqliteDatabase>(registry, names::sqlite);
    registerAs<DesktopUrlOpener>(registry, names::urlOpener);
    registerAs<DesktopWakeLock>(registry, names::wakeLock);
}

} // namespace corvella::host
