// The contact and share screens' state over the real message service (fixture labels, fake
// composer): each row waits for its own request, a row whose request cannot be built is left
// out, the rows follow a change of language, and a tap opens the composer or asks for the
// no-mail dialog.

#include "app_config.h"
#include "page/contact_page.h"
#include "page/share_page.h"
#include "support/service_harness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::waitUntil;

namespace {

QStringList labels(const QVariantList &rows) {
    QStringList names;
    for (const QVariant &row : rows)
        names << row.toMap().value(u"label"_s).toString();
    return names;
}

} // namespace

TEST(MailListState, RowsShowOnceTheirRequestsAreBuilt) {
    struct Case {
        const char *name;
        std::function<std::unique_ptr<MailListState>(test::ServiceHarness &)> make;
        QString title;
        QStringList rows;
    };
    const Case cases[] = {
        {"contact",
         [](test::ServiceHarness &h) { return std::make_unique<ContactPageState>(h.settings, &h.messages); },
         u"CONTACT_US"_s,
         {u"PROBLEM"_s, u"SUGGEST"_s}},
        {"share",
         [](test::ServiceHarness &h) { return std::make_unique<SharePageState>(h.settings, &h.messages); },
         u"SHARE"_s,
         {u"EMAIL_FRIEND"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::ServiceHarness h;
        auto state = c.make(h);
        EXPECT_EQ(state->titleKey(), c.title);
        state->start();
        // Nothing before the requests are there: a tap now does nothing at all.
        EXPECT_TRUE(state->entries().isEmpty());
        state->send(0);
        EXPECT_EQ(h.composer->availabilityQueries, 0);
        ASSERT_TRUE(waitUntil([&] { return labels(state->entries()) == c.rows; }));
    }
}

TEST(MailListState, ARequestThatCannotBeBuiltLeavesItsRowOut) {
    test::ServiceHarness h;
    // German has no e-mail labels in the fixture: both requests fail, the screen stays empty.
    h.localeName = u"de_DE"_s;
    ContactPageState state(h.settings, &h.messages);
    state.start();
    ASSERT_TRUE(waitUntil([&] { return state.language()->status() == AsyncValue::Status::Ready; }));
    test::waitUntil([] { return false; }, 100);
    EXPECT_TRUE(state.entries().isEmpty());
}

TEST(MailListState, RowsAndMailsFollowALanguageChange) {
    test::ServiceHarness h;
    ContactPageState state(h.settings, &h.messages);
    state.start();
    ASSERT_TRUE(waitUntil([&] { return state.entries().size() == 2; }));
    EXPECT_EQ(state.request(0)->subject, u"Corvella: Problem Report"_s);

    h.settings.saveLanguage(u"ja_ja"_s);
    // Both mails are rebuilt, each in its own time.
    ASSERT_TRUE(waitUntil([&] {
        return state.request(0) && state.request(0)->subject.endsWith(u"問題の報告"_s) && state.request(1) &&
               state.request(1)->subject.endsWith(u"結びの提案"_s);
    }));
    EXPECT_EQ(state.language()->value().toString(), u"ja_ja"_s);
    EXPECT_TRUE(state.request(1)->body.startsWith(u"結びの名前: "_s)) << state.request(1)->body.toStdString();
}

TEST(MailListState, ATapOpensTheComposerOrAsksForTheNoMailDialog) {
    test::ServiceHarness h;
    ContactPageState state(h.settings, &h.messages);
    QSignalSpy noMail(&state, &MailListState::noMailApp);
    state.start();
    ASSERT_TRUE(waitUntil([&] { return state.entries().size() == 2; }));

    state.send(1);
    ASSERT_TRUE(waitUntil([&] { return h.composer->composed.size() == 1; }));
    EXPECT_EQ(h.composer->composed[0].subject, u"Corvella: Knot Suggestion"_s);
    EXPECT_EQ(h.composer->composed[0].recipients, QStringList{AppConfig::supportEmail});
    EXPECT_EQ(noMail.count(), 0);

    h.composer->available = false;
    state.send(0);
    state.send(1);
    ASSERT_TRUE(waitUntil([&] { return noMail.count() == 2; }));
    EXPECT_EQ(h.composer->composed.size(), 1);
}
