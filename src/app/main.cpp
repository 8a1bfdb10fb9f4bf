#include "main.h"

#include "platform/app_entry.h"
#include "platform/platform.h"
#include "service_locator.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

namespace corvella {

void setupLocator() {
    // The order matters: a later constructor looks up the services registered before it.
    //   1 EnvironmentService  instance
    //   2 DatabaseService     instance, over DatabaseUtil::instance()
    //   3 SettingsService     instance (looks up 2 and 1)
    //   4 ThemeService        instance
    //   5 ImageService        async, its factory loads the shared icon sheet
    //   6 MessageService      lazy (looks up 5, 2, 1 and the store review)
    // Each service joins here, at its place in this list, as it is built.
    [[maybe_unused]] ServiceLocator &registry = locator();
}

int main(QQmlApplicationEngine *engine) {
    setupLocator();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The desktop has no status bar to make transparent; the phone host does that part.
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->load(QUrl(QStringLiteral("qrc:/Corvella/CorvellaApp.qml")));
    return engine->rootObjects().isEmpty() ? 1 : 0;
}

} // namespace corvella

int corvella_app_main(corvella::platform::PlatformRegistry *registry, QQmlApplicationEngine *engine) {
    corvella::Platform::install(registry);
    return corvella::main(engine);
}
