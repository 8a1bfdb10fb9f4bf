#include "corvella_app.h"

#include "app_config.h"
#include "app_fonts.h"
#include "data_notices.h"
#include "platform/platform.h"
#include "route_table.h"
#include "service/database_service.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "util/task_future.h"

#include <QCoroFuture>
#include <QPointer>

namespace corvella {
namespace {

QVariant settingsToVariant(const SettingsMap &settings) {
    QVariantMap map;
    for (auto it = settings.begin(); it != settings.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QCoro::Task<SettingsMap> settingsTask(SettingsService &settings) {
    co_return co_await settings.getAllSettings();
}

/// Hands the repair notice, once the database has it, to the root while it still exists.
QCoro::Task<> fetchRepairNotice(DatabaseService &database, QPointer<CorvellaAppState> root,
                                std::function<void(const QStringList &)> show) {
    std::optional<RepairRecord> record;
    try {
        record = co_await database.getRepairNotice();
    } catch (const std::exception &) {
        co_return; // the settings load has reported the database's failure already
    }
    if (record && root)
        show(repairNoticeKeys(record->lost));
}

} // namespace

CorvellaAppState::CorvellaAppState(QObject *parent)
    : QObject(parent), m_settingsService(locator().lookup<SettingsService>()),
      m_databaseService(locator().lookup<DatabaseService>()) {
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
    m_firstLoad.track<SettingsMap>(
        toFuture(forTheUser(settingsTask(m_settingsService), "the settings cannot be read")),
        [this](const SettingsMap &map) {
            // From now on every change of the settings rebuilds the app from a fresh read.
            connect(&m_settingsService, &SettingsService::changed, this, &CorvellaAppState::reload);
            // The first build uses the map just read: reading it again would only make the
            // home screen wait for one more turn of the database.
            trackSettings(QtFuture::makeReadyFuture(map));
            [[maybe_unused]] auto fetching = fetchRepairNotice(
                m_databaseService, this, [this](const QStringList &keys) { showRepairNotice(keys); });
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
    trackSettings(toFuture(forTheUser(settingsTask(m_settingsService), "the settings cannot be read")));
}

void CorvellaAppState::trackSettings(QFuture<SettingsMap> read) {
    m_settings.track<SettingsMap>(std::move(read), [](const SettingsMap &settings) {
        // The app cannot be built without these two; say so instead of guessing.
        for (const char *key : {"language", "displaymode"})
            if (!settings.contains(QString::fromLatin1(key)))
                throw std::runtime_error(std::string("the settings have no ") + key + " entry");
        return settingsToVariant(settings);
    });
}

void CorvellaAppState::showRepairNotice(const QStringList &keys) {
    m_repairNotice = keys;
    emit repairNoticeChanged();
}

void CorvellaAppState::dismissRepairNotice() {
    if (m_repairNotice.isEmpty())
        return;
    m_repairNotice.clear();
    emit repairNoticeChanged();
    m_databaseService.dismissRepairNotice();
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
