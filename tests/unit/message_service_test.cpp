// The message service over the fixture database and assets, a real EnvironmentService over
// fake device and package information, and fakes of the composer, share sheet and store.
//
// The fixture catalogue holds KNOT_SINGULAR but none of the e-mail labels, so the e-mails are
// built from labels the test serves itself (LabelledMessageService); every label it does not
// hold comes from the fixture database, where it is missing and fails the lookup.

#include "app_config.h"
#include "dao/database_util.h"
#include "service/database_service.h"
#include "service/environment_service.h"
#include "service/message_service.h"
#include "support/fake_device.h"
#include "support/fake_messaging.h"
#include "support/test_support.h"
#include "util/asset_bundle.h"

#include <QMap>
#include <QPromise>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::platform::MailRequest;
using corvella::test::await;
using corvella::test::failureOf;

namespace {

// Reads the test's UTF-8 literals into QString, so non-ASCII titles and addresses such as "Nó" or
// "nœud" compare correctly.
QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

/// Serves the labels in `labels` (keyed "KEY/lang") and asks the database for every other.
/// With `hold` set, each served lookup waits until releaseInReverse answers it.
class LabelledMessageService : public MessageService {
public:
    using MessageService::MessageService;

    // Records every key asked for in call order, whether or not it is served here. Keys not held
    // for the language go to the database lookup. Without hold a held label comes back as a
    // finished future; with hold it gets a started promise that waits for releaseInReverse.
    QFuture<QString> getTranslation(const QString &key, const QString &langCode) override {
        const QString id = key + u'/' + langCode;
        asked << key;
        if (!labels.contains(id))
            return MessageService::getTranslation(key, langCode);
        if (!hold)
            return QtFuture::makeReadyFuture(labels.value(id));
        held.push_back({std::make_shared<QPromise<QString>>(), labels.value(id)});
        held.back().promise->start();
        return held.back().promise->future();
    }

    /// Answers the held lookups, the one asked last first.
    void releaseInReverse() {
        // Answers from last to first, so the test passes only if each part of the mail is placed
        // by its own lookup and not by the order in which answers come back.
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            it->promise->addResult(it->text);
            it->promise->finish();
        }
        // The entries go only after every promise has finished, so no future is left waiting on a
        // promise that is gone.
        held.clear();
    }

    // Keyed "KEY/lang". The harness fills this with the German labels, and tests remove single
    // entries to make one lookup fall through to the database and fail.
    QMap<QString, QString> labels;
    bool hold = false;
    // Keeps only the keys, not the language, so the lookup order can be compared with a plain key
    // list.
    QStringList asked;

private:
    // One held lookup: the promise behind the returned future and the label it will be given.
    struct Held {
        std::shared_ptr<QPromise<QString>> promise;
        QString text;
    };
    std::vector<Held> held;
};

/// The e-mail labels in German, two of them with characters that mean something in HTML.
QMap<QString, QString> germanLabels() {
    // EMAIL_BODY_2 contains &, < and >, which the HTML mail to a friend must show escaped as text.
    return {
        {u"SUPPORT_SUBJECT/de_de"_s, u"Problem melden"_s},
        {u"SUPPORT_BODY_1/de_de"_s, u"Beschreiben Sie das Problem:"_s},
        {u"SUGGEST_SUBJECT/de_de"_s, u"Knoten vorschlagen"_s},
        {u"SUGGEST_BODY_1/de_de"_s, u"Name des Knotens"_s},
        {u"SUGGEST_BODY_2/de_de"_s, u"Andere Namen"_s},
        {u"SUGGEST_BODY_3/de_de"_s, u"Verwendung"_s},
        {u"SUGGEST_BODY_4/de_de"_s, u"Quelle"_s},
        {u"EMAIL_SUBJECT/de_de"_s, u"Schau dir Corvella an"_s},
        {u"EMAIL_BODY_1/de_de"_s, u"Ich lerne Knoten mit Corvella."_s},
        {u"EMAIL_BODY_2/de_de"_s, u"Probier es aus & sag mir, <wie> es ist!"_s},
    };
}

// Members are built in declaration order. The temporary directory exists before db uses its path,
// assets before database, and all the fakes before the environment and the message service that
// take them.
struct Harness {
    QTemporaryDir dir;
    DatabaseUtil db;
    AssetBundle assets{test::fixtureAssetRoot()};
    DatabaseService database{db, assets};
    std::shared_ptr<test::FakeDeviceInfo> device = std::make_shared<test::FakeDeviceInfo>();
    std::shared_ptr<test::FakePackageInfo> package = std::make_shared<test::FakePackageInfo>();
    // The device locale is fixed to "de_DE", while the mail builders below ask for "de_de"
    // explicitly.
    EnvironmentService environment{device, package, [] { return u"de_DE"_s; }};
    std::shared_ptr<test::FakeMailComposer> composer = std::make_shared<test::FakeMailComposer>();
    std::shared_ptr<test::FakeShareSheet> shareSheet = std::make_shared<test::FakeShareSheet>();
    std::shared_ptr<test::FakeStoreReview> store = std::make_shared<test::FakeStoreReview>();
    LabelledMessageService service{database, environment, composer, shareSheet, store};

    // The directory callback captures a copy of the path, so each Harness has its own database
    // directory. The SQLite version and afterStep hook are left empty.
    Harness()
        : db(DatabaseUtil::Options{.databaseDirectory = [path = dir.path()] { return path; },
                                   .assetRoot = test::fixtureAssetRoot(),
                                   .sqliteVersion = {},
                                   .afterStep = {}}) {
        // The labels are set after construction, so every lookup made by the tests sees the German
        // set unless a test changes it.
        service.labels = germanLabels();
    }

    // Related-knot lookups of a detail record may still be queued: let them finish first.
    ~Harness() { await(db.getReviewRequest()); }
};

using Build = std::function<QFuture<MailRequest>(MessageService &)>;

// All three builders use de_de so that the German labels are the ones served.
Build support = [](MessageService &s) { return s.buildSupportEmail(u"de_de"_s); };
Build suggestion = [](MessageService &s) { return s.buildSuggestEmail(u"de_de"_s); };
Build toAFriend = [](MessageService &s) { return s.buildEmailFriend(u"de_de"_s); };

MailRequest mail(const QString &subject, const QStringList &recipients, const QString &body, bool isHtml) {
    MailRequest request;
    request.subject = subject;
    request.recipients = recipients;
    request.body = body;
    request.isHtml = isHtml;
    return request;
}

// Besides the four fields the test sets, every mail must have no cc, no bcc and no attachments.
void expectMail(const MailRequest &actual, const MailRequest &expected) {
    EXPECT_EQ(actual.subject, expected.subject);
    EXPECT_EQ(actual.recipients, expected.recipients);
    EXPECT_EQ(actual.body, expected.body);
    EXPECT_EQ(actual.isHtml, expected.isHtml);
    EXPECT_TRUE(actual.cc.isEmpty());
    EXPECT_TRUE(actual.bcc.isEmpty());
    EXPECT_TRUE(actual.attachmentPaths.isEmpty());
}

} // namespace

// --- the three e-mails ---

TEST(MessageServiceEmails, BuiltFromTheLabelsOfTheLanguage) {
    struct Case {
        const char *name;
        Build build;
        MailRequest expected;
    };
    // The support body starts with system information from the fake package and device, version
    // 3.1.4 (271), before the German prompt. The suggestion body puts each prompt before ": " and
    // a blank line. The mail to a friend is HTML with the store link after two breaks.
    const Case cases[] = {
        {"support", support,
         mail(u"Corvella: Problem melden"_s, {AppConfig::supportEmail},
              u"System Information:\n- Corvella v3.1.4 (271)\n- Apple iPhone14,5 \n- iOS 17.2 \n\n"
              u"Beschreiben Sie das Problem:"_s,
              false)},
        {"suggestion", suggestion,
         mail(u"Corvella: Knoten vorschlagen"_s, {AppConfig::supportEmail},
              u"Name des Knotens: \n\nAndere Namen: \n\nVerwendung: \n\nQuelle: \n"_s, false)},
        // No product prefix; one empty recipient; the label's & and <> stay text, not markup.
        {"to a friend", toAFriend,
         mail(u"Schau dir Corvella an"_s, {QString()},
              u"<html><body>Ich lerne Knoten mit Corvella. Probier es aus &amp; sag mir, &lt;wie&gt; es "
              u"ist!<br><br>"_s +
                  AppConfig::appStoreLink + u"<br></body></html>"_s,
              true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Harness for each case keeps labels and fake calls separate between mails.
        Harness h;
        expectMail(await(c.build(h.service)), c.expected);
    }
}

TEST(MessageServiceEmails, LookupsRunSideBySide) {
    struct Case {
        const char *name;
        Build build;
        QStringList keys;
        int environmentAsks;
    };
    const Case cases[] = {
        {"support", support, {u"SUPPORT_SUBJECT"_s, u"SUPPORT_BODY_1"_s}, 1},
        {"suggestion",
         suggestion,
         {u"SUGGEST_SUBJECT"_s, u"SUGGEST_BODY_1"_s, u"SUGGEST_BODY_2"_s, u"SUGGEST_BODY_3"_s,
          u"SUGGEST_BODY_4"_s},
         0},
        {"to a friend", toAFriend, {u"EMAIL_SUBJECT"_s, u"EMAIL_BODY_1"_s, u"EMAIL_BODY_2"_s}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // Holds every served label, so the mail cannot finish until the test releases them.
        h.service.hold = true;
        const QFuture<MailRequest> mail = c.build(h.service);
        // Every lookup has started while none has answered yet.
        EXPECT_EQ(h.service.asked, c.keys);
        // Only the support mail reads the package information, once, for its system lines.
        EXPECT_EQ(h.package->calls, c.environmentAsks);
        // Waits 20 ms for nothing, to show the mail is still unfinished because of the held
        // lookups and not only because the check came too early.
        test::waitUntil([] { return false; }, 20);
        EXPECT_FALSE(mail.isFinished());
        h.service.releaseInReverse();
        // After the reverse-order release the mail finishes with a subject.
        EXPECT_FALSE(await(mail).subject.isEmpty());
    }
}

TEST(MessageServiceEmails, AFailedLookupFailsTheEmail) {
    struct Case {
        const char *name;
        Build build;
        const char *missingLabel; ///< nullptr: the environment fails instead
    };
    const Case cases[] = {
        {"support without its body", support, "SUPPORT_BODY_1/de_de"},
        {"support without system information", support, nullptr},
        {"suggestion without its last prompt", suggestion, "SUGGEST_BODY_4/de_de"},
        {"to a friend without its subject", toAFriend, "EMAIL_SUBJECT/de_de"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // Removing a label sends its lookup to the fixture database, which has no e-mail labels,
        // so the lookup fails.
        if (c.missingLabel)
            h.service.labels.remove(q(c.missingLabel));
        else
            h.device->failure = "no device information";
        EXPECT_FALSE(failureOf(c.build(h.service)).isEmpty());
    }
    // A language without the labels fails the same way.
    Harness h;
    // French is not among the served labels, so every lookup falls through to the database and
    // fails.
    EXPECT_FALSE(failureOf(h.service.buildSupportEmail(u"fr_fr"_s)).isEmpty());
}

// --- sending ---

TEST(MessageServiceSend, ComposerWhenMailWorksElseTheDialog) {
    struct Case {
        const char *name;
        bool available;
        std::string availabilityFailure;
        MailOutcome outcome;
    };
    const Case cases[] = {
        {"mail app", true, {}, MailOutcome::ComposerOpened},
        {"no mail app", false, {}, MailOutcome::NoMailApp},
        {"no answer", true, "composer unreachable", MailOutcome::NoMailApp},
    };
    // A failed availability query counts as no mail app. In every case availability is asked
    // exactly once, and only an opened composer receives the request, unchanged.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.composer->available = c.available;
        h.composer->availabilityFailure = c.availabilityFailure;
        const MailRequest request = await(h.service.buildSuggestEmail(u"de_de"_s));

        EXPECT_EQ(await(h.service.sendEmail(request)), c.outcome);
        EXPECT_EQ(h.composer->availabilityQueries, 1);
        if (c.outcome == MailOutcome::ComposerOpened) {
            ASSERT_EQ(h.composer->composed.size(), 1);
            expectMail(h.composer->composed[0], request);
        } else {
            EXPECT_TRUE(h.composer->composed.isEmpty());
        }
    }
}

// The dialog text ends with the support address taken from AppConfig.
TEST(MessageServiceSend, NoMailDialogNamesTheSupportAddress) {
    const NoMailDialog dialog;
    EXPECT_EQ(dialog.title, u"Email App Not Found"_s);
    EXPECT_EQ(dialog.text,
              u"Default email app is unavailable. Please contact us at "_s + AppConfig::supportEmail);
    EXPECT_EQ(dialog.button, u"OK"_s);
}

// --- sharing, the store and the build's addresses ---

TEST(MessageServiceShare, ShareAndRateReachThePlatform) {
    Harness h;
    const QRectF anchor(12, 34, 56, 78);
    // The anchor rectangle is passed straight through as the sheet's origin.
    await(h.service.share(u"Look at this"_s, u"A subject"_s, anchor));
    // The sheet refuses an empty text and shows nothing.
    EXPECT_FALSE(failureOf(h.service.share(QString(), u"A subject"_s, anchor)).isEmpty());
    ASSERT_EQ(h.shareSheet->shared.size(), 1);
    EXPECT_EQ(h.shareSheet->shared[0].text, u"Look at this"_s);
    EXPECT_EQ(h.shareSheet->shared[0].subject, u"A subject"_s);
    EXPECT_EQ(h.shareSheet->shared[0].origin, anchor);

    // Rating opens the store listing for the app's id and makes no in-app review request.
    await(h.service.rateApp());
    EXPECT_EQ(h.store->openedListings, QStringList{AppConfig::appStoreId});
    EXPECT_EQ(h.store->reviewRequests, 0);

    // The shared store address is the store host, "/app/corvella/id" and the app id. The static
    // link gives the same text.
    EXPECT_EQ(await(h.service.buildShare()),
              AppConfig::storeWebAddress + u"/app/corvella/id"_s + AppConfig::appStoreId);
    EXPECT_EQ(MessageService::getAppStoreLink(), await(h.service.buildShare()));
}

// Window at (100, 200) plus the item at (10, 20) gives a screen box at (110, 220) with the item's
// 30 x 40 size. The wait lets the window reach its position before the item's box is read.
TEST(MessageServiceShare, AnItemAnchorsTheSheetAtItsScreenBox) {
    Harness h;
    QQuickWindow window;
    window.setGeometry(100, 200, 400, 300);
    window.show();
    QQuickItem button(window.contentItem());
    button.setPosition(QPointF(10, 20));
    button.setSize(QSizeF(30, 40));
    ASSERT_TRUE(test::waitUntil([&] { return window.position() == QPoint(100, 200); }));

    await(h.service.share(u"Text"_s, u"Subject"_s, &button));
    ASSERT_EQ(h.shareSheet->shared.size(), 1);
    EXPECT_EQ(h.shareSheet->shared[0].origin, QRectF(110, 220, 30, 40));
}

// Both base addresses must be https with a host and no path, so paths can be appended to them
// directly.
TEST(AppConfig, AddressesAndIdentifiersHaveTheirForm) {
    for (const QString &base : {AppConfig::websiteBase, AppConfig::storeWebAddress}) {
        SCOPED_TRACE(base.toStdString());
        const QUrl url(base);
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), u"https"_s);
        EXPECT_FALSE(url.host().isEmpty());
        EXPECT_TRUE(url.path().isEmpty()); // scheme and host only, no trailing slash
    }
    EXPECT_EQ(QUrl(AppConfig::storeWebAddress).host(), AppConfig::storeWebHost);
    const QRegularExpression decimal(u"^[0-9]+$"_s);
    EXPECT_TRUE(decimal.match(AppConfig::appStoreId).hasMatch());
    EXPECT_TRUE(decimal.match(AppConfig::otherAppStoreId).hasMatch());
    EXPECT_NE(AppConfig::appStoreId, AppConfig::otherAppStoreId);
    EXPECT_EQ(AppConfig::supportEmail.count(u'@'), 1);
}

// --- knot addresses, with the word for knot from the fixture database ---

TEST(MessageServiceKnotLink, AddressesFromTheDatabaseWord) {
    // The expected addresses put the title in lower case with hyphens for spaces, add the
    // language's word for knot unless the title already contains it, and use the first two letters
    // of the language code. For example, "Figure 8 Knot" in en_gb gives /en/figure-8-knot. The
    // file name is the last part of that path.
    struct Case {
        const char *title, *lang, *address;
    };
    const Case cases[] = {
        {"Bowline", "en_us", "/en/bowline-knot"},
        {"Figure 8 Knot", "en_gb", "/en/figure-8-knot"},
        {"Palstek", "de_de", "/de/palstek-knoten"},
        {"Chaise", "fr_fr", "/fr/chaise-nœud"},
        // pt_br reads the pt_pt word ("Nó"), already in the title.
        {"Nó de lais de guia", "pt_br", "/pt/nó-de-lais-de-guia"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title + std::string(" in ") + c.lang);
        Harness h;
        EXPECT_EQ(await(h.service.deriveURL(q(c.title), q(c.lang))), AppConfig::websiteBase + q(c.address));
        // Putting a slash before the file name lets it be compared with the path from its last
        // slash onward.
        EXPECT_EQ(u'/' + await(h.service.deriveFilename(q(c.title), q(c.lang))),
                  q(c.address).mid(q(c.address).lastIndexOf(u'/')));
    }
    // No word for knot in the language: no address.
    Harness h;
    // zh_tw has no word for knot in the fixture, so no address is derived.
    EXPECT_FALSE(failureOf(h.service.deriveURL(u"Bowline"_s, u"zh_tw"_s)).isEmpty());
}

TEST(MessageServiceKnotLink, SharesTheTitleAndAddressOfTheLanguage) {
    struct Case {
        const char *lang, *address, *title;
    };
    const Case cases[] = {
        {"en_us", "/en/bowline-knot", "Bowline"},
        {"de_de", "/de/palstek-knoten", "Palstek"},
        {"pt_br", "/pt/nó-de-lais-de-guia", "Nó de lais de guia"},
        // The web site has no Hebrew pages: the English title and page are shared.
        {"he_il", "/en/bowline-knot", "Bowline"},
    };
    const QRectF button(300, 10, 44, 44);
    // Each language shares the address in the text and the title in the subject, with the button's
    // rectangle as the origin. Hebrew gets the English title and page.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        Harness h;
        await(h.service.shareKnotLink(u"bowline"_s, q(c.lang), button));
        ASSERT_EQ(h.shareSheet->shared.size(), 1);
        EXPECT_EQ(h.shareSheet->shared[0].text, AppConfig::websiteBase + q(c.address));
        EXPECT_EQ(h.shareSheet->shared[0].subject, q(c.title));
        EXPECT_EQ(h.shareSheet->shared[0].origin, button);
    }
}

TEST(MessageServiceKnotLink, NothingIsSharedWhenTheDescriptionOrWordIsMissing) {
    struct Case {
        const char *key, *lang;
    };
    const Case cases[] = {
        {"bowline", "fr_fr"}, // no classification labels in French: no description
        {"bowline", "ja_ja"}, // no warning text in Japanese
        {"no_such_knot", "en_us"},
    };
    // Each case must fail and leave the share sheet untouched, so nothing half-built is ever
    // shared.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key + std::string(" in ") + c.lang);
        Harness h;
        EXPECT_FALSE(failureOf(h.service.shareKnotLink(q(c.key), q(c.lang), QRectF())).isEmpty());
        EXPECT_TRUE(h.shareSheet->shared.isEmpty());
    }
}
