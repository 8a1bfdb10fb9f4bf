#pragma once
// Everything that leaves the app as a message: the support, suggestion and recommendation
// e-mails, the share texts, the web address of a knot and the store page for a rating. It
// composes them from label texts and hands them to the platform's e-mail composer, share
// sheet and store review facility.
//
// Operations that wait return a QFuture; one that fails carries the error of the lookup it
// waited for. The screens show what the service cannot: the no-mail dialog (sendEmail says
// when, NoMailDialog has its texts) and the items the share sheet is anchored at (pass the
// item, or its box from screenAnchor). Call it on the UI thread.

#include "platform/platform_services.h"
#include "service/knot_url.h"
#include "service/no_mail_dialog.h"

#include <QCoroTask>
#include <QFuture>
#include <QRectF>
#include <QString>

#include <memory>

class QQuickItem;

namespace corvella {

class DatabaseService;
class EnvironmentService;

/// What sendEmail did with a request.
enum class MailOutcome {
    ComposerOpened, ///< the composer was asked to open with the request
    NoMailApp,      ///< no mail app: the screen shows NoMailDialog instead
};

class MessageService {
public:
    /// The label texts come from `database`, the system information from `environment`; both
    /// must outlive the service.
    MessageService(DatabaseService &database, EnvironmentService &environment,
                   std::shared_ptr<platform::MailComposerService> mailComposer,
                   std::shared_ptr<platform::ShareService> shareSheet,
                   std::shared_ptr<platform::StoreReviewService> storeReview);
    virtual ~MessageService() = default;
    MessageService(const MessageService &) = delete;
    MessageService &operator=(const MessageService &) = delete;

    /// The text of a label key in the language. Virtual only so that a test can serve labels
    /// its catalogue lacks.
    virtual QFuture<QString> getTranslation(const QString &key, const QString &langCode);

    // --- e-mails ---

    /// The problem report to the support address, with the system information.
    QFuture<platform::MailRequest> buildSupportEmail(const QString &langCode);
    /// The knot-suggestion form to the support address.
    QFuture<platform::MailRequest> buildSuggestEmail(const QString &langCode);
    /// The HTML recommendation with the store page address, to an address the user fills in.
    QFuture<platform::MailRequest> buildEmailFriend(const QString &langCode);
    /// Opens the composer with the request if the device can send mail (its outcome is not
    /// awaited); otherwise yields NoMailApp, and the screen shows NoMailDialog. A failed
    /// availability answer counts as no mail app, so the user still learns the address.
    QFuture<MailOutcome> sendEmail(const platform::MailRequest &request);

    // --- sharing and the store ---

    /// The app's store page address.
    static QString getAppStoreLink();
    /// The app's store page address, as the share entry of the menu waits for it.
    QFuture<QString> buildShare();
    /// Opens the share sheet with the text and subject, pointing at `anchor` (global screen
    /// coordinates). The sheet refuses an empty text: the future fails.
    QFuture<void> share(const QString &text, const QString &subject, const QRectF &anchor);
    /// The same, pointing at an item's box.
    QFuture<void> share(const QString &text, const QString &subject, const QQuickItem *anchor);
    /// Asks the store to show the app's page.
    QFuture<void> rateApp();
    /// Shares the web address of the knot with asset key `imageKey`, with its title as the
    /// subject; completes once the share sheet has been asked. Fails, without showing
    /// anything, when the knot's description or the word for knot is missing in the language
    /// of the address.
    QFuture<void> shareKnotLink(const QString &imageKey, const QString &langCode, const QRectF &anchor);
    /// The same, pointing at the share button; its box is taken when the call is made.
    QFuture<void> shareKnotLink(const QString &imageKey, const QString &langCode, const QQuickItem *button);

    // --- knot addresses ---

    /// The knot's web address: the site, the language segment and deriveFilename.
    QFuture<QString> deriveURL(const QString &title, const QString &langCode);
    /// The last segment of the knot's address: the normalised title, with "-" and the
    /// language's lower-cased word for knot appended unless the title contains it.
    QFuture<QString> deriveFilename(const QString &title, const QString &langCode);
    static QString getNormalizedUrlString(const QString &text) {
        return knot_url::getNormalizedUrlString(text);
    }
    static QString replaceInvalid(const QString &text) { return knot_url::replaceInvalid(text); }

private:
    QCoro::Task<platform::MailRequest> _supportEmail(QString langCode);
    QCoro::Task<platform::MailRequest> _suggestEmail(QString langCode);
    QCoro::Task<platform::MailRequest> _friendEmail(QString langCode);
    QCoro::Task<MailOutcome> _send(platform::MailRequest request);
    QCoro::Task<> _shareKnotLink(QString imageKey, QString langCode, QRectF anchor);

    DatabaseService &m_database;
    EnvironmentService &m_environment;
    std::shared_ptr<platform::MailComposerService> m_mailComposer;
    std::shared_ptr<platform::ShareService> m_shareSheet;
    std::shared_ptr<platform::StoreReviewService> m_storeReview;
};

} // namespace corvella
