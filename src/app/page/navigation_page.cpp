/*
 * Builds the navigation menu from a language code. A LanguageReader delivers the code, build
 * stores it and starts the share lookup, and updateEntries turns the code and the share lookup's
 * status into row maps through navigationEntries. The taps that leave the menu go through the
 * injected Services: rating and sharing through the message service, and the other app's store
 * page through two URL openers tried in turn.
 */
#include "page/navigation_page.h"

#include "app_config.h"
#include "page/optional_services.h"
#include "platform/platform.h"
#include "service/database_service.h"
#include "service/message_service.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "util/asset_bundle.h"
#include "util/task_future.h"

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

bool isRussian(const QString &code) {
    return code == u"ru_ru"_s;
}

QVariantMap route(const QString &icon, const QString &label, const QString &name, bool closesDrawer) {
    return {{u"kind"_s, u"route"_s},
            {u"icon"_s, icon},
            {u"label"_s, label},
            {u"route"_s, name},
            {u"closesDrawer"_s, closesDrawer}};
}

QVariantMap action(const QString &icon, const QString &label, const QString &name) {
    return {{u"kind"_s, u"action"_s}, {u"icon"_s, icon}, {u"label"_s, label}, {u"action"_s, name}};
}

QVariantMap space() {
    return {{u"kind"_s, u"space"_s}};
}

/// The share row's text (the store page) and subject, looked up side by side.
QCoro::Task<QVariantMap> shareContent(MessageService *messages, DatabaseService *database, QString code) {
    // Without a message service the task fails instead of yielding content, so m_share does not
    // become ready and no share row is built.
    if (!messages)
        throw std::runtime_error("the message service is not available");
    // Both lookups start before either is awaited, so they run side by side; awaiting the text
    // first only fixes the order in which the results are read.
    auto text = messages->buildShare();
    auto subject = database->getTranslation(u"EMAIL_SUBJECT"_s, code);
    const QString textValue = co_await text;
    const QString subjectValue = co_await subject;
    co_return QVariantMap{{u"text"_s, textValue}, {u"subject"_s, subjectValue}};
}

QCoro::Task<bool> openEitherWay(NavigationMenuState::OpenUrl first, NavigationMenuState::OpenUrl second,
                                QUrl url) {
    // The second opener is asked only when the first reports that it did not open the address.
    if (co_await first(url))
        co_return true;
    co_return co_await second(url);
}

QFuture<bool> openWithPlatform(const QUrl &url) {
    return Platform::urlOpener().openUrl(url);
}

} // namespace

// For a code other than ru_ru with the share content ready, the rows are: space, language,
// settings, rate, share, contact, about, glossary, space, heading, other app. For ru_ru, the rate
// row and the closing heading and other-app rows are left out.
QVariantList navigationEntries(const QString &langCode, bool shareReady) {
    QVariantList rows{space(), route(u"language"_s, u"SET_LANGUAGE"_s, u"/LanguageListPage"_s, true),
                      route(u"settings"_s, u"SETTINGS"_s, u"/SettingsPage"_s, true)};
    if (!isRussian(langCode))
        rows << action(u"star"_s, u"RATE_APP"_s, u"rate"_s);
    if (shareReady)
        rows << action(u"share_box"_s, u"SHARE"_s, u"share"_s);
    rows << route(u"contact_mail"_s, u"CONTACT_US"_s, u"/ContactPage"_s, false)
         << route(u"info"_s, u"ABOUT"_s, u"/AboutPage"_s, false)
         << route(u"list"_s, u"GLOSSARY"_s, u"/GlossaryPage"_s, false);
    rows << space();
    if (!isRussian(langCode)) {
        rows << QVariantMap{{u"kind"_s, u"heading"_s}, {u"text"_s, u"Other Apps by Vostrel LLC"_s}};
        rows << QVariantMap{{u"kind"_s, u"otherApp"_s}, {u"text"_s, u"Brenvask"_s}};
    }
    return rows;
}

QUrl otherAppStoreUrl() {
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(AppConfig::storeWebHost);
    url.setPath(u"/app/brenvask/id"_s + AppConfig::otherAppStoreId);
    return url;
}

// The default services hand both openers the same platform opener function.
NavigationMenuState::NavigationMenuState(QObject *parent)
    : NavigationMenuState(Services{locator().lookup<SettingsService>(), locator().lookup<DatabaseService>(),
                                   messageServiceOrNull(), openWithPlatform, openWithPlatform,
                                   AssetBundle::defaultRoot()},
                          parent) {}

// m_reader is built from m_services.settings, so m_services must stay declared before m_reader.
NavigationMenuState::NavigationMenuState(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_reader(m_services.settings) {
    connect(&m_reader, &LanguageReader::arrived, this, &NavigationMenuState::build);
    // The share row appears as soon as the share lookup changes status, without waiting for
    // another language.
    connect(&m_share, &AsyncValue::changed, this, &NavigationMenuState::updateEntries);
}

void NavigationMenuState::classBegin() {}

void NavigationMenuState::componentComplete() {
    start();
}

void NavigationMenuState::start() {
    m_reader.start();
}

// A changed given code makes the reader read again once it has started, which rebuilds the menu in
// that language.
void NavigationMenuState::setLangCode(const QString &code) {
    if (code == m_reader.given())
        return;
    m_reader.setGiven(code);
    emit langCodeChanged();
}

QUrl NavigationMenuState::otherAppIcon() const {
    return QUrl::fromLocalFile(AssetBundle(m_services.assetRoot).pathOf(u"assets/icon/brenvask-icon.png"_s));
}

// Each delivered code restarts the share lookup and rebuilds the rows at once; the share row is
// included only if m_share reports Ready at that moment.
void NavigationMenuState::build(const QString &code) {
    m_code = code;
    m_share.track<QVariantMap>(toFuture(shareContent(m_services.messages, &m_services.database, code)),
                               [](const QVariantMap &content) { return QVariant(content); });
    updateEntries();
}

void NavigationMenuState::updateEntries() {
    const QVariantList rows = navigationEntries(m_code, m_share.status() == AsyncValue::Status::Ready);
    // Identical rows raise no signal, so status changes that neither add nor drop the share row
    // stay silent.
    if (rows == m_entries)
        return;
    m_entries = rows;
    emit entriesChanged();
}

void NavigationMenuState::rateApp() {
    if (m_services.messages)
        m_services.messages->rateApp();
}

// This is ignored until the share content is ready, since the text and subject come from it.
void NavigationMenuState::share(QQuickItem *anchor) {
    if (!m_services.messages || m_share.status() != AsyncValue::Status::Ready)
        return;
    const QVariantMap content = m_share.value().toMap();
    m_services.messages->share(content.value(u"text"_s).toString(), content.value(u"subject"_s).toString(),
                               anchor);
}

void NavigationMenuState::launchOtherApp() {
    launchUniversalLink(otherAppStoreUrl());
}

QFuture<bool> NavigationMenuState::launchUniversalLink(const QUrl &url) {
    return toFuture(openEitherWay(m_services.openAsUniversalLink, m_services.openInAppView, url));
}

} // namespace corvella
