/*
 * Backs the language screen. The languages are read from the settings service once, at
 * construction, into an AsyncValue of row maps, and a pick goes straight back to that service. Row
 * emphasis only compares a code against langCode.
 */
#include "page/language_list_page.h"

#include "service/settings_service.h"
#include "service_locator.h"

using namespace Qt::StringLiterals;

namespace corvella {

LanguageListState::LanguageListState(QObject *parent)
    : LanguageListState(locator().lookup<SettingsService>(), parent) {}

LanguageListState::LanguageListState(SettingsService &settings, QObject *parent)
    : QObject(parent), m_settings(settings) {
    // Each language becomes a map {code, name}, in the order the service delivers them.
    m_items.track<QList<Language>>(m_settings.getLanguages(), [](const QList<Language> &languages) {
        QVariantList rows;
        for (const Language &language : languages)
            rows << QVariantMap{{u"code"_s, language.code}, {u"name"_s, language.name}};
        return QVariant(rows);
    });
}

void LanguageListState::setLangCode(const QString &code) {
    if (code == m_langCode)
        return;
    m_langCode = code;
    emit langCodeChanged();
}

// The row of the language the screen was opened in gets weight 500; every other row gets 300.
int LanguageListState::titleWeight(const QString &code) const {
    return isCurrent(code) ? kCurrentTitleWeight : kTitleWeight;
}

void LanguageListState::pick(const QString &code) {
    m_settings.saveLanguage(code);
}

} // namespace corvella
