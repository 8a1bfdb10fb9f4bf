#include "main.h"

#include "dao/database_util.h"
#include "platform/app_entry.h"
#include "platform/platform.h"
#include "service/database_service.h"
#include "service/environment_service.h"
#include "service/image_service.h"
#include "service/message_service.h"
#include "service/settings_service.h"
#include "service/theme_service.h"
#include "service_locator.h"
#include "util/asset_bundle.h"
#include "util/memory_policy.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

namespace corvella {
namespace {

/// A platform service the host registered, or null: the service that needs it fails at its
/// first use instead of start-up failing.
template <class Service> std::shared_ptr<Service> optionalService(const char *name) {
    try {
        return Platform::service<Service>(name);
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace

void setupLocator() {
    using namespace platform;
    ServiceLocator &registry = locator();
    // One asset bundle, so the app keeps one cache of loaded texts.
    static AssetBundle assets(AssetBundle::defaultRoot());

    // The order matters: a later constructor takes the services registered before it.
    registry.registerInstance(std::make_shared<EnvironmentService>(
        optionalService<DeviceInfoService>(names::deviceInfo), optionalService<PackageInfoService>(names::packageInfo)));
    registry.registerInstance(std::make_shared<DatabaseService>(DatabaseUtil::instance(), assets));
    registry.registerInstance(std::make_shared<SettingsService>(registry.lookup<DatabaseService>(),
                                                                registry.lookup<EnvironmentService>()));
    registry.registerInstance(std::make_shared<ThemeService>());
    // Loading the icon sheet starts now; start-up does not wait for it.
    registry.registerAsync<ImageService>([] { return std::make_shared<ImageService>(assets)->initImageMaps(); });
    registry.registerLazy<MessageService>([&registry] {
        return std::make_shared<MessageService>(
            registry.lookup<DatabaseService>(), registry.lookup<EnvironmentService>(),
            Platform::service<MailComposerService>(names::mailComposer), Platform::service<ShareService>(names::share),
            Platform::service<StoreReviewService>(names::storeReview));
    });
}

int main(QQmlApplicationEngine *engine) {
    // Opening the working database (made, checked or repaired first when needed) is the first
    // job of its worker; started now, it runs while the engine loads the QML instead of after
    // the root asks for the settings. A failure is left to that first read, which tries again
    // and reports it.
    DatabaseUtil::instance().open();
    setupLocator();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The desktop has no status bar to make transparent; the phone host does that part.
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(QUrl(QStringLiteral("qrc:/Corvella/CorvellaApp.qml")));
    return engine->rootObjects().isEmpty() ? 1 : 0;
}

} // namespace corvella

int corvella_app_main(corvella::platform::PlatformRegistry *registry, QQmlApplicationEngine *engine) {
    corvella::returnLargeBlocksToTheSystem();
    corvella::Platform::install(registry);
    return corvella::main(engine);
}
