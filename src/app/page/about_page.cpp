/*
 * Builds the about screen's body from the stored licence texts of the chosen language, and exposes
 * the app's fixed identity strings to QML. Loading waits for componentComplete. After that, each
 * change of the language code reads the texts again through the database service, and the result
 * is stored in body.
 */
#include "page/about_page.h"

#include "app_config.h"
#include "page/copyright_notice.h"
#include "service/database_service.h"
#include "service_locator.h"

using namespace Qt::StringLiterals;

namespace corvella {

QVariantMap createAboutPage(const QString &langCode, const Eula &eula) {
    // Only these two exact codes count as English, so codes such as "en" or "EN_US" get the short
    // text without attribution.
    const bool english = langCode == u"en_us"_s || langCode == u"en_gb"_s;
    QStringList paragraphs{eula.p1, eula.p2};
    if (english)
        paragraphs << eula.p3 << eula.p4 << eula.p5 << eula.p6 << eula.p7;
    return {{u"license"_s, eula.license}, {u"paragraphs"_s, paragraphs},
            {u"attribution"_s, english},  {u"abok"_s, eula.abok},
            {u"cc"_s, eula.cc},           {u"contact"_s, eula.contact}};
}

// The database service is looked up once, at construction.
AboutPageState::AboutPageState(QObject *parent)
    : AboutPageState(locator().lookup<DatabaseService>(), parent) {}

AboutPageState::AboutPageState(DatabaseService &database, QObject *parent)
    : QObject(parent), m_database(database) {}

void AboutPageState::setLangCode(const QString &code) {
    if (code == m_langCode)
        return;
    m_langCode = code;
    emit langCodeChanged();
    // Before the QML element is complete, only the code is stored, and componentComplete does the
    // first load.
    if (m_complete)
        load();
}

QString AboutPageState::appName() {
    return AppConfig::productName;
}

QString AboutPageState::version() {
    return u"v"_s + AppConfig::dataVersion;
}

QString AboutPageState::copyright() {
    return AppConfig::copyright();
}

QString AboutPageState::email() {
    return AppConfig::supportEmail;
}

QString AboutPageState::website() {
    return AppConfig::websiteBase;
}

void AboutPageState::componentComplete() {
    m_complete = true;
    load();
}

void AboutPageState::load() {
    // The code is copied so the page is built with the code this query was made for, even if
    // langCode changes before the answer arrives.
    const QString code = m_langCode;
    m_body.track<Eula>(m_database.getEula(code),
                       [code](const Eula &eula) { return QVariant(createAboutPage(code, eula)); });
}

} // namespace corvella
