/*
 * Builds the app's outgoing e-mails from label texts looked up through the database service, then
 * hands them, the share texts and the store request to the platform services. Each public builder
 * wraps a private coroutine in toFuture, so callers get a QFuture while the coroutine awaits
 * several lookups. Sharing a knot chains three steps: the knot's record gives the title, deriveURL
 * turns the title and language into an address through deriveFilename, and the share sheet is then
 * asked with that address.
 */
#include "service/message_service.h"

#include "app_config.h"
#include "service/database_service.h"
#include "service/environment_service.h"
#include "service/mail_requests.h"
#include "service/screen_anchor.h"

#include "util/task_future.h"

#include <QCoroFuture>

#include <exception>
#include <type_traits>

using namespace Qt::StringLiterals;
using corvella::platform::MailRequest;

namespace corvella {

MessageService::MessageService(DatabaseService &database, EnvironmentService &environment,
                               std::shared_ptr<platform::MailComposerService> mailComposer,
                               std::shared_ptr<platform::ShareService> shareSheet,
                               std::shared_ptr<platform::StoreReviewService> storeReview)
    : m_database(database), m_environment(environment), m_mailComposer(std::move(mailComposer)),
      m_shareSheet(std::move(shareSheet)), m_storeReview(std::move(storeReview)) {}

// Every label text in the e-mails and in deriveFilename goes through this call, so a subclass
// override changes all of them at once.
QFuture<QString> MessageService::getTranslation(const QString &key, const QString &langCode) {
    return m_database.getTranslation(key, langCode);
}

// --- e-mails: every lookup of one e-mail is started before the first is waited for ---

QFuture<MailRequest> MessageService::buildSupportEmail(const QString &langCode) {
    return toFuture(_supportEmail(langCode));
}

QFuture<MailRequest> MessageService::buildSuggestEmail(const QString &langCode) {
    return toFuture(_suggestEmail(langCode));
}

QFuture<MailRequest> MessageService::buildEmailFriend(const QString &langCode) {
    return toFuture(_friendEmail(langCode));
}

QCoro::Task<MailRequest> MessageService::_supportEmail(QString langCode) {
    // All three lookups are issued before the first co_await, so the coroutine waits on results
    // already under way instead of starting each lookup only after the previous one finished.
    auto subject = getTranslation(u"SUPPORT_SUBJECT"_s, langCode);
    auto body = getTranslation(u"SUPPORT_BODY_1"_s, langCode);
    auto environment = m_environment.getEnvironment();
    const QString subjectText = co_await subject;
    const QString bodyText = co_await body;
    // The environment is awaited last, inside the call; if any awaited lookup throws, the
    // exception leaves the task and the returned future fails.
    co_return mail_requests::support(subjectText, bodyText, co_await environment);
}

QCoro::Task<MailRequest> MessageService::_suggestEmail(QString langCode) {
    auto subject = getTranslation(u"SUGGEST_SUBJECT"_s, langCode);
    auto prompt1 = getTranslation(u"SUGGEST_BODY_1"_s, langCode);
    auto prompt2 = getTranslation(u"SUGGEST_BODY_2"_s, langCode);
    auto prompt3 = getTranslation(u"SUGGEST_BODY_3"_s, langCode);
    auto prompt4 = getTranslation(u"SUGGEST_BODY_4"_s, langCode);
    const QString subjectText = co_await subject;
    const QString text1 = co_await prompt1;
    const QString text2 = co_await prompt2;
    const QString text3 = co_await prompt3;
    // The order of awaiting only decides where the coroutine suspends; the four prompts still
    // reach suggestion in key order 1 to 4.
    co_return mail_requests::suggestion(subjectText, text1, text2, text3, co_await prompt4);
}

QCoro::Task<MailRequest> MessageService::_friendEmail(QString langCode) {
    auto subject = getTranslation(u"EMAIL_SUBJECT"_s, langCode);
    auto body1 = getTranslation(u"EMAIL_BODY_1"_s, langCode);
    auto body2 = getTranslation(u"EMAIL_BODY_2"_s, langCode);
    const QString subjectText = co_await subject;
    const QString text1 = co_await body1;
    // getAppStoreLink is static and returns at once, so only the subject and the two body texts
    // are awaited.
    co_return mail_requests::friendRecommendation(subjectText, text1, co_await body2, getAppStoreLink());
}

QFuture<MailOutcome> MessageService::sendEmail(const MailRequest &request) {
    return toFuture(_send(request));
}

// The request is taken by value because the coroutine suspends at the availability check, and a
// caller's reference could be gone by the time it resumes.
QCoro::Task<MailOutcome> MessageService::_send(MailRequest request) {
    bool available = false;
    // Any exception from the availability check is treated like a plain false, so the screen still
    // gets NoMailApp and can show the support address.
    try {
        available = co_await m_mailComposer->isAvailable();
    } catch (...) {
        available = false;
    }
    if (!available)
        co_return MailOutcome::NoMailApp;
    // Sent, saved or cancelled: the app does nothing with the composer's outcome.
    m_mailComposer->compose(request);
    co_return MailOutcome::ComposerOpened;
}

// --- sharing and the store ---

QString MessageService::getAppStoreLink() {
    return AppConfig::appStoreLink;
}

QFuture<QString> MessageService::buildShare() {
    // The future is already finished, so the menu can await the share text the same way it awaits
    // the e-mail builders.
    return QtFuture::makeReadyFuture(getAppStoreLink());
}

QFuture<void> MessageService::share(const QString &text, const QString &subject, const QRectF &anchor) {
    return m_shareSheet->share(text, subject, anchor);
}

QFuture<void> MessageService::share(const QString &text, const QString &subject, const QQuickItem *anchor) {
    // The item's box is taken now, when the call is made; a null item gives an empty rectangle.
    return share(text, subject, screenAnchor(anchor));
}

QFuture<void> MessageService::rateApp() {
    return m_storeReview->openStoreListing(AppConfig::appStoreId);
}

QFuture<void> MessageService::shareKnotLink(const QString &imageKey, const QString &langCode,
                                            const QRectF &anchor) {
    return toFuture(_shareKnotLink(imageKey, langCode, anchor));
}

QFuture<void> MessageService::shareKnotLink(const QString &imageKey, const QString &langCode,
                                            const QQuickItem *button) {
    return shareKnotLink(imageKey, langCode, screenAnchor(button));
}

// The parameters are copies because the coroutine suspends on the database, and the caller's
// strings or rectangle may not live that long.
QCoro::Task<> MessageService::_shareKnotLink(QString imageKey, QString langCode, QRectF anchor) {
    // The mapped language is used for both the record and the address, so the title and the
    // address are in the same language.
    const QString language = knot_url::shareLanguage(langCode);
    // A failed lookup throws out of the task, so the returned future fails before the share sheet
    // is ever asked.
    const auto record = co_await m_database.getKnotDetailData(imageKey, language);
    const QString title = record->data().title;
    const QString address = co_await deriveURL(title, language);
    // Like every share, it is started and not waited for.
    share(address, title, anchor);
}

// --- knot addresses ---

QFuture<QString> MessageService::deriveURL(const QString &title, const QString &langCode) {
    // langCode is captured by value because the continuation runs after the filename future
    // completes; if that future fails, the lambda is not called and the failure passes through.
    return deriveFilename(title, langCode).then([langCode](const QString &fileName) {
        return knot_url::address(langCode, fileName);
    });
}

QFuture<QString> MessageService::deriveFilename(const QString &title, const QString &langCode) {
    // title is captured by value because the translation lookup finishes later.
    return getTranslation(u"KNOT_SINGULAR"_s, langCode).then([title](const QString &knotWord) {
        return knot_url::filename(title, knotWord);
    });
}

} // namespace corvella
