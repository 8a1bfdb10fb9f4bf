/*
 * Mirrors the registry's SettingsService for QML by counting its changed signals. The service must
 * be registered before a scope is built, or lookup throws LocatorError.
 */
#include "settings_scope.h"

#include "service/settings_service.h"
#include "service_locator.h"

namespace corvella {

SettingsScope::SettingsScope(QObject *parent)
    : QObject(parent), m_settings(locator().lookup<SettingsService>()) {
    connect(&m_settings, &SettingsService::changed, this, [this] {
        ++m_revision;
        emit revisionChanged();
    });
}

void SettingsScope::notifyListeners() {
    m_settings.notifyListeners();
}

} // namespace corvella
