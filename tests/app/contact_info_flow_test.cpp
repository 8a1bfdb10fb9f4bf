// The contact, glossary, about and diagnostics screens in the real app over the fixture
// catalogue, with a fake e-mail composer: the contact entries open the composer or the
// no-mail dialog, and the information screens show what their language calls for.

#include "app_config.h"
#include "page/copyright_notice.h"
#include "support/route_helpers.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

// Runs during static initialisation, so LC_ALL is English before any app in this file starts; the
// contact test asserts it, and so depends on it.
const bool englishDevice = [] {
    qputenv("LC_ALL", "en_US.UTF-8");
    return true;
}();

// Only visible items count, in the order given, so hidden delegates never enter the lists compared
// below.
QStringList texts(const QList<QQuickItem *> &items) {
    QStringList found;
    for (QQuickItem *item : items)
        if (item->isVisible())
            found << item->property("text").toString();
    return found;
}

} // namespace

TEST(ContactScreen, EntriesOpenTheComposerOrTheNoMailDialog) {
    ASSERT_TRUE(englishDevice);
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    QQuickItem *page = test::openRoute(app, u"/ContactPage"_s, u"contactPage"_s);
    ASSERT_NE(page, nullptr);
    // Waits until both entries exist and report labelReady, since the label text checked next is
    // read from them.
    ASSERT_TRUE(test::waitUntil([&] {
        QQuickItem *problem = app.item(u"mailEntry_PROBLEM"_s);
        QQuickItem *suggest = app.item(u"mailEntry_SUGGEST"_s);
        return problem && suggest && problem->property("labelReady").toBool() &&
               suggest->property("labelReady").toBool();
    }));
    EXPECT_EQ(app.item(u"mailEntry_PROBLEM"_s)->property("labelText").toString(), u"Report a Problem"_s);

    app.click(app.item(u"mailEntry_PROBLEM"_s));
    // With the fake composer still available, the click records exactly one mail, whose subject
    // and opening line are checked.
    ASSERT_TRUE(test::waitUntil([&] { return app.mail->composed.size() == 1; }));
    EXPECT_EQ(app.mail->composed[0].subject, u"Corvella: Problem Report"_s);
    EXPECT_TRUE(app.mail->composed[0].body.startsWith(u"System Information:\n"_s));

    // Without a mail account, both entries show the dialog instead.
    app.mail->available = false;
    // Each round waits for OK to be visible at full opacity before clicking it, then for it to be
    // gone or hidden, so the next entry starts with the dialog closed.
    for (const QString entry : {u"mailEntry_PROBLEM"_s, u"mailEntry_SUGGEST"_s}) {
        SCOPED_TRACE(entry.toStdString());
        app.click(app.item(entry));
        QQuickItem *ok = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            ok = app.item(u"noMailOk"_s);
            return ok && ok->isVisible() && ok->property("opacity").toDouble() == 1;
        }));
        EXPECT_EQ(page->findChild<QObject *>(u"noMailDialog"_s)->property("title").toString(),
                  u"Email App Not Found"_s);
        app.click(ok);
        ASSERT_TRUE(test::waitUntil(
            [&] { return !app.item(u"noMailOk"_s) || !app.item(u"noMailOk"_s)->isVisible(); }));
    }
    // Still one: neither click made without a mail account reached the composer.
    EXPECT_EQ(app.mail->composed.size(), 1);
}

TEST(InformationScreens, GlossaryAboutAndDiagnostics) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());

    // The glossary: the terms in file order, an empty cross-reference leaves no line.
    ASSERT_NE(test::openRoute(app, u"/GlossaryPage"_s, u"glossaryPage"_s), nullptr);
    // The fixture glossary has four terms; two carry a cross-reference and three a definition, as
    // the checks below count.
    ASSERT_TRUE(test::waitUntil([&] { return app.items(u"glossaryTerm"_s).size() == 4; }));
    EXPECT_EQ(texts(app.items(u"glossaryTerm"_s)),
              (QStringList{u"Bight"_s, u"Loop"_s, u"Standing part"_s, u"Working end"_s}));
    const QStringList see = texts(app.items(u"glossarySee"_s));
    ASSERT_EQ(see.size(), 2);
    // The first cross-reference ends with Loop inside parentheses.
    EXPECT_TRUE(see[0].contains(u"Loop)"_s));
    EXPECT_EQ(texts(app.items(u"glossaryDefinition"_s)).size(), 3) << "the last term has no definition";
    ASSERT_TRUE(app.back());

    // About in English: every paragraph and the attribution.
    ASSERT_NE(test::openRoute(app, u"/AboutPage"_s, u"aboutPage"_s), nullptr);
    // Seven paragraphs in English; the Portuguese case below expects two and no attribution.
    ASSERT_TRUE(test::waitUntil([&] { return app.items(u"aboutParagraph"_s).size() == 7; }));
    EXPECT_TRUE(app.item(u"aboutAttribution"_s)->isVisible());
    EXPECT_EQ(app.item(u"aboutVersion"_s)->property("text").toString(), u"v"_s + AppConfig::dataVersion);
    EXPECT_EQ(app.item(u"aboutCopyright"_s)->property("text").toString(), AppConfig::copyright());
    ASSERT_TRUE(app.back());

    // Diagnostics: the counters of this first run.
    ASSERT_NE(test::openRoute(app, u"/DiagnosticsPage"_s, u"diagnosticsPage"_s), nullptr);
    // Six lines; the checks read the first, fourth and fifth: the title with the version, one
    // opening against a threshold of 3, and no review request yet.
    ASSERT_TRUE(test::waitUntil([&] { return app.items(u"diagnosticsLine"_s).size() == 6; }));
    const QStringList lines = texts(app.items(u"diagnosticsLine"_s));
    EXPECT_EQ(lines[0], u"Corvella v"_s + AppConfig::dataVersion);
    EXPECT_EQ(lines[3], u"appOpenedCount: 1 (3 threshold)"_s);
    EXPECT_EQ(lines[4], u"lastReviewRequestDate: null (30 review wait days)"_s);
}

TEST(InformationScreens, AboutOutsideEnglishShowsTwoParagraphs) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    // The language changes through the settings service and the test waits for the stored value,
    // so the About page opens already in Brazilian Portuguese.
    locator().lookup<SettingsService>().saveLanguage(u"pt_br"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"pt_br"_s));
    ASSERT_NE(test::openRoute(app, u"/AboutPage"_s, u"aboutPage"_s), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return app.items(u"aboutParagraph"_s).size() == 2; }));
    EXPECT_FALSE(app.item(u"aboutAttribution"_s)->isVisible());
}
