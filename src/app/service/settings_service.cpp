#include "service/settings_service.h"

#include "service/database_service.h"
#include "service/environment_service.h"
#include "dao/data_folder_error.h"
#include "service/setting_values.h"
#include "util/logging.h"

#include "util/task_future.h"

#include <QCoroFuture>

#include <array>
#include <exception>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

/// Locale language part → app code; the first match wins.
constexpr std::array<std::pair<char16_t const *, char16_t const *>, 20> kLanguageCodes{{
    {u"ar", u"ar_ar"}, {u"cs", u"cs_cz"}, {u"da", u"da_da"}, {u"de", u"de_de"}, {u"el", u"el_gr"},
    {u"es", u"es_es"}, {u"fi", u"fi_fi"}, {u"fr", u"fr_fr"}, {u"he", u"he_il"}, {u"it", u"it_it"},
    {u"ja", u"ja_ja"}, {u"ko", u"ko_kr"}, {u"nl", u"nl_nl"}, {u"no", u"no_no"}, {u"pl", u"pl_pl"},
    {u"pt", u"pt_pt"}, {u"ru", u"ru_ru"}, {u"sv", u"sv_sv"}, {u"tr", u"tr_tr"}, {u"zh", u"zh_cn"},
}};

} // namespace

QString resolveLanguageCode(const QString &language, const QString &region) {
    // The regional variants the app has its own texts for.
    const QString full = (language + u'_' + region).toLower();
    if (full == u"en_gb"_s || full == u"pt_br"_s || full == u"zh_tw"_s)
        return full;
    for (const auto &[part, code] : kLanguageCodes) {
        if (language == QStringView(part))
            return QStringView(code).toString();
    }
    return u"en_us"_s;
}

QString formatSpeed(double speed) {
    return QString::number(speed, 'f', 2);
}

SettingsService::SettingsService(DatabaseService &database, EnvironmentService &environment, QObject *parent)
    : QObject(parent), m_database(database), m_environment(environment) {}

// --- reads ---

QFuture<SettingsMap> SettingsService::getAllSettings() {
    return toFuture(_getAllSettings());
}

QFuture<QString> SettingsService::getLanguage() {
    return toFuture(_getLanguage());
}

QFuture<QList<Language>> SettingsService::getLanguages() {
    return m_database.getLanguages();
}

QCoro::Task<SettingsMap> SettingsService::_getAllSettings() {
    SettingsMap settings = co_await m_database.getAllSettings();
    QStringList unusable = unusableSettings(settings);
    // The language has its own default: the device's, resolved below.
    const bool languageUnusable = unusable.removeOne(SettingKey::language);
    if (!unusable.isEmpty()) {
        const SettingsMap defaults = co_await m_database.getDefaultSettings();
        for (const QString &name : std::as_const(unusable))
            settings.insert(name, _repair(name, settings, defaults.value(name)));
    }
    if (languageUnusable || settings.value(SettingKey::language).isEmpty()) {
        const QString language = co_await _getLanguage();
        settings.insert(SettingKey::language, language);
    }
    co_return settings;
}

QString SettingsService::_repair(const QString &name, const SettingsMap &settings, const QString &fallback) {
    const auto stored = settings.find(name);
    if (stored == settings.end()) {
        // No row to store it in; the start-up check restores the row at the next start.
        qCWarning(lcSettings, "setting %s has no row; using its default \"%s\"", qUtf8Printable(name),
                  qUtf8Printable(fallback));
        return fallback;
    }
    qCWarning(lcSettings, "setting %s holds the unusable value \"%s\"; stored its default \"%s\" instead",
              qUtf8Printable(name), qUtf8Printable(stored.value()), qUtf8Printable(fallback));
    // Not awaited and not notified: the value every reader gets is already the default.
    m_database.saveSetting(Setting(name, fallback));
    return fallback;
}

QCoro::Task<QString> SettingsService::_getLanguage() {
    QString stored;
    try {
        stored = (co_await m_database.getSetting()).value;
    } catch (const DataFolderError &) {
        throw;
    } catch (const std::exception &e) {
        // No row, or no text in it: as good as not chosen.
        qCWarning(lcSettings, "the language setting cannot be read (%s); using the device's", e.what());
    }
    if (isUsableSetting(SettingKey::language, stored) && !stored.isEmpty())
        co_return stored;
    if (!stored.isEmpty())
        qCWarning(lcSettings, "the language setting holds the unknown code \"%s\"; using the device's",
                  qUtf8Printable(stored));
    // First start (or a lost choice): choose from the device locale and keep the choice.
    const Environment environment = co_await m_environment.getEnvironment();
    const QString code = resolveLanguageCode(environment.localeLanguage, environment.localeCountry);
    saveLanguage(code);
    co_return code;
}

// --- writes ---

void SettingsService::saveLanguage(const QString &code) {
    saveSetting(Setting(SettingKey::language, code));
}

void SettingsService::saveSetting(const Setting &setting) {
    // Not awaited: reads issued after this one run after it, and its failure (a name without
    // a row) is reported to no one.
    m_database.saveSetting(setting);
    notifyListeners();
}

void SettingsService::saveSpeed(double speed) {
    saveSetting(Setting(SettingKey::speedFactor, formatSpeed(speed)));
}

// --- listeners ---

void SettingsService::notifyListeners() {
    emit changed();
}

QMetaObject::Connection SettingsService::addListener(std::function<void()> listener, QObject *context) {
    // Listeners live on the UI thread like the service, so each runs inside notifyListeners.
    return connect(this, &SettingsService::changed, context ? context : this, std::move(listener));
}

} // namespace corvella
