/*
 * Loads the glossary entries of one language as a list of variant maps, and formats a card's
 * cross-reference line. Loading starts at componentComplete, then repeats on each language change
 * and each settings notification, but never before the element is complete.
 */
#include "page/glossary_page.h"

#include "service/database_service.h"
#include "service/settings_service.h"
#include "service_locator.h"

using namespace Qt::StringLiterals;

namespace corvella {
// The term is HTML-escaped, so "A&B" appears as "A&B" rather than being read as markup.
QString seeLine(const QString &see) {
    return u"(See<span style=\"font-weight:700\"> </span>"_s + see.toHtmlEscaped() + u")"_s;
}

GlossaryPageState::GlossaryPageState(QObject *parent)
    : GlossaryPageState(locator().lookup<DatabaseService>(), locator().lookup<SettingsService>(), parent) {}

GlossaryPageState::GlossaryPageState(DatabaseService &database, SettingsService &settings, QObject *parent)
    : QObject(parent), m_database(database) {
    // With this as the context, the listener stops with the object. Notifications that arrive
    // before completion are ignored.
    settings.addListener(
        [this] {
            if (m_complete)
                load();
        },
        this);
}

void GlossaryPageState::setLangCode(const QString &code) {
    if (code == m_langCode)
        return;
    m_langCode = code;
    emit langCodeChanged();
    // Before completion the code is only stored, and componentComplete loads with it.
    if (m_complete)
        load();
}

void GlossaryPageState::componentComplete() {
    m_complete = true;
    load();
}

// The query reads m_langCode at call time.
void GlossaryPageState::load() {
    m_entries.track<QList<GlossaryItem>>(m_database.getGlossary(m_langCode),
                                         [](const QList<GlossaryItem> &items) {
                                             QVariantList rows;
                                             // Items keep the database's order, and each one
                                             // becomes a plain map that QML can read.
                                             for (const GlossaryItem &item : items)
                                                 rows << toVariantMap(item.toMap());
                                             return QVariant(rows);
                                         });
}

} // namespace corvella
