#include "corvella_app.h"

#include "app_config.h"
#include "app_fonts.h"
#include "platform/platform.h"
#include "route_table.h"
#include "service/settings_service.h"
#include "service_locator.h"

namespace corvella {
namespace {

QVariant settingsToVariant(const SettingsMap &settings) {
    QVariantMap map;
    for (auto it = settings.begin(); it != settings.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

} // namespace

CorvellaAppState::CorvellaAppState(QObject *parent)
    : QObject(parent), m_settingsService(locator().lookup<SettingsService>()) {
    switchWakeLockOff();
    connect(&m_settings, &AsyncValue::changed, this, [this] {
        // Only an arrived map builds the app; a reload that started or failed does not.
        if (m_settings.status() == AsyncValue::Status::Ready && !m_settings.loading()) {
            ++m_build;
            emit built();
        }
    });
    // The content's own load starts once the first one is through; a failed first load
    // stays on screen for the rest of the run.
    m_firstLoad.track<SettingsMap>(m_settingsService.getAllSettings(), [this](const SettingsMap &map) {
        // From now on every change of the settings rebuilds the app from a fresh read.
        connect(&m_settingsService, &SettingsService::changed, this, &CorvellaAppState::reload);
        reload();
        return settingsToVariant(map);
    });
}

QString CorvellaAppState::langCode() const {
    return settingsMap().value(QStringLiteral("language")).toString();
}

QFont CorvellaAppState::font() const {
    return appFont(langCode());
}

QString CorvellaAppState::displayMode() const {
    return settingsMap().value(QStringLiteral("displaymode")).toString();
}

bool CorvellaAppState::tabCounts() const {
    return settingsMap().value(QStringLiteral("tabbar_count")).toString() == QLatin1String("true");
}

QStringList CorvellaAppState::routeNames() const {
    return corvella::routeNames();
}

QVariantMap CorvellaAppState::route(const QString &name, const QVariantMap &arguments) const {
    const RoutePush push = resolveRoute(name, arguments, langCode(), settingsMap());
    return {{QStringLiteral("page"), push.page}, {QStringLiteral("properties"), push.properties}};
}

QString CorvellaAppState::title() const {
    return AppConfig::productName;
}

void CorvellaAppState::reload() {
    m_settings.track<SettingsMap>(m_settingsService.getAllSettings(), [](const SettingsMap &settings) {
        // The app cannot be built without these two; say so instead of guessing.
        for (const char *key : {"language", "displaymode"})
            if (!settings.contains(QString::fromLatin1(key)))
                throw std::runtime_error(std::string("the settings have no ") + key + " entry");
        return settingsToVariant(settings);
    });
}

void CorvellaAppState::switchWakeLockOff() {
    // The display may sleep again; the knot viewer switches the lock on while it shows a knot.
    try {
        Platform::service<platform::WakeLockService>(platform::names::wakeLock)->disable();
    } catch (const std::exception &) {
        // No wake lock on this platform: the display sleeps as it always does.
    }
}

} // namespace corvella
