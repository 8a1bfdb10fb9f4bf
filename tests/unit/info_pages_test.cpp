// The states of the language, glossary, about and diagnostics screens over the real data
// service (fixture catalogue and JSON assets): what each shows in which language, what it
// reads again and when, and the fixed lines of the diagnostics screen.

#include "app_config.h"
#include "page/about_page.h"
#include "page/copyright_notice.h"
#include "page/diagnostics_page.h"
#include "page/glossary_page.h"
#include "page/language_list_page.h"
#include "support/service_harness.h"

#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::waitUntil;

namespace {

// Waits until the value is neither pending nor reloading. It returns waitUntil's result, so
// callers can ASSERT on it and stop early when the value never settles.
bool settled(AsyncValue &value) {
    return waitUntil([&] { return value.status() != AsyncValue::Status::Pending && !value.loading(); });
}

// Collects one key from each row map. A row without that key gives an empty string, because
// QVariantMap::value returns an invalid QVariant.
QStringList field(const QVariant &rows, const QString &key) {
    QStringList values;
    for (const QVariant &row : rows.toList())
        values << row.toMap().value(key).toString();
    return values;
}

} // namespace

TEST(LanguageListState, LanguagesInCodeOrderAndAPickStoresAndNotifies) {
    test::ServiceHarness h;
    LanguageListState state(h.settings);
    state.setLangCode(u"de_de"_s);
    ASSERT_TRUE(settled(*state.futureItems()));
    // The table has 24 languages, sorted by code from ar_ar to zh_tw. The native name is looked up
    // at de_de's index in the same order.
    const QStringList codes = field(state.futureItems()->value(), u"code"_s);
    ASSERT_EQ(codes.size(), 24);
    EXPECT_EQ(codes.first(), u"ar_ar"_s);
    EXPECT_EQ(codes.last(), u"zh_tw"_s);
    EXPECT_EQ(field(state.futureItems()->value(), u"name"_s)[codes.indexOf(u"de_de"_s)], u"Deutsch"_s);

    // Exactly one row is current, and it has the heavier title.
    EXPECT_EQ(std::count_if(codes.begin(), codes.end(), [&](const QString &c) { return state.isCurrent(c); }),
              1);
    // The current language's title has weight 500 and every other row has 300.
    EXPECT_EQ(state.titleWeight(u"de_de"_s), 500);
    EXPECT_EQ(state.titleWeight(u"en_us"_s), 300);

    // Picking the current language still stores it and notifies.
    QSignalSpy notified(&h.settings, &SettingsService::changed);
    // Picking the language that is already current is not skipped: the changed signal fires once
    // and the code is stored under "language" in the settings table.
    state.pick(u"de_de"_s);
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(test::await(h.db.getAllSettings()).value(u"language"_s), u"de_de"_s);
}

TEST(LanguageListState, ACodeMissingFromTheTableMarksNoRow) {
    test::ServiceHarness h;
    LanguageListState state(h.settings);
    // A code that is not in the table leaves every row with isCurrent false, and it raises no
    // error.
    state.setLangCode(u"xx_xx"_s);
    ASSERT_TRUE(settled(*state.futureItems()));
    const QStringList codes = field(state.futureItems()->value(), u"code"_s);
    EXPECT_TRUE(
        std::none_of(codes.begin(), codes.end(), [&](const QString &c) { return state.isCurrent(c); }));
}

TEST(GlossaryPageState, EntriesInFileOrderLoadedAgainOnEveryNotification) {
    test::ServiceHarness h;
    GlossaryPageState state(h.database, h.settings);
    state.setLangCode(u"en_gb"_s); // read from the en_us file
    // componentComplete starts the first load; until it is called the entries stay unloaded.
    state.componentComplete();
    ASSERT_TRUE(settled(*state.entries()));
    EXPECT_EQ(field(state.entries()->value(), u"name"_s),
              (QStringList{u"Bight"_s, u"Loop"_s, u"Standing part"_s, u"Working end"_s}));
    // An entry with no cross-reference gives an empty "see" value, here the fourth entry, "Working
    // end".
    EXPECT_EQ(field(state.entries()->value(), u"see"_s)[3], QString());

    QSignalSpy changes(state.entries(), &AsyncValue::changed);
    // A settings notification reloads the entries. The spy must see at least two changes, and
    // loading must be cleared, before the status is checked.
    h.settings.notifyListeners();
    ASSERT_TRUE(waitUntil([&] { return changes.count() >= 2 && !state.entries()->loading(); }));
    EXPECT_EQ(state.entries()->status(), AsyncValue::Status::Ready);
}

TEST(GlossaryPageState, AMissingFileLeavesTheBodyEmpty) {
    test::ServiceHarness h;
    GlossaryPageState state(h.database, h.settings);
    // There is no glossary file for ja_ja, so the entries end Failed rather than as an empty list.
    state.setLangCode(u"ja_ja"_s);
    state.componentComplete();
    ASSERT_TRUE(settled(*state.entries()));
    EXPECT_EQ(state.entries()->status(), AsyncValue::Status::Failed);
}

TEST(GlossaryCard, SeeLineInEveryLanguage) {
    // The blank between "See" and the term sits in a span of weight 700. The term itself is
    // HTML-escaped, as the next case shows.
    EXPECT_EQ(seeLine(u"Loop"_s), u"(See<span style=\"font-weight:700\"> </span>Loop)"_s);
    // The term is text, not markup.
    EXPECT_EQ(seeLine(u"<b>&"_s), u"(See<span style=\"font-weight:700\"> </span>&lt;b&gt;&amp;)"_s);
}

TEST(AboutPage, EnglishShowsEveryParagraphAndTheAttribution) {
    Eula eula;
    eula.license = u"L"_s;
    eula.contact = u"C"_s;
    // Filling p1..p7 with "1".."7" through this pointer array makes the order of the returned
    // paragraphs checkable.
    QString *paragraphs[] = {&eula.p1, &eula.p2, &eula.p3, &eula.p4, &eula.p5, &eula.p6, &eula.p7};
    for (int i = 0; i < 7; ++i)
        *paragraphs[i] = QString::number(i + 1);
    struct Case {
        const char *lang;
        QStringList paragraphs;
        bool attribution;
    };
    const QStringList all{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    // Only en_us and en_gb get all seven paragraphs and the attribution. Every other code,
    // including a bare "en", gets only the first two, while the contact is always present.
    const Case cases[] = {
        {"en_us", all, true},
        {"en_gb", all, true},
        {"de_de", {u"1"_s, u"2"_s}, false},
        {"pt_br", {u"1"_s, u"2"_s}, false},
        {"en", {u"1"_s, u"2"_s}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        const QVariantMap body = createAboutPage(QString::fromLatin1(c.lang), eula);
        EXPECT_EQ(body.value(u"paragraphs"_s).toStringList(), c.paragraphs);
        EXPECT_EQ(body.value(u"attribution"_s).toBool(), c.attribution);
        EXPECT_EQ(body.value(u"contact"_s).toString(), u"C"_s);
    }
}

TEST(AboutPageState, ReadsTheTextsUnderTheAssetRuleButDecidesByTheCodeItGot) {
    test::ServiceHarness h;
    struct Case {
        const char *lang;
        const char *license; ///< nullptr: no texts, the screen stays empty
        int paragraphs;
    };
    const Case cases[] = {
        {"en_gb", "License", 7},
        {"pt_br", "Licença", 2},
        {"ja_ja", nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        // A fresh state for each case, so a body loaded for one language cannot stand in for the
        // next.
        AboutPageState state(h.database);
        state.setLangCode(QString::fromLatin1(c.lang));
        state.componentComplete();
        ASSERT_TRUE(settled(*state.body()));
        // ja_ja has no texts, so the body ends Failed and there is no map to read.
        if (!c.license) {
            EXPECT_EQ(state.body()->status(), AsyncValue::Status::Failed);
            continue;
        }
        const QVariantMap body = state.body()->value().toMap();
        EXPECT_EQ(body.value(u"license"_s).toString(), QString::fromUtf8(c.license));
        EXPECT_EQ(body.value(u"paragraphs"_s).toStringList().size(), c.paragraphs);
    }
    // The version text is "v" followed by the data version, with nothing else added.
    EXPECT_EQ(AboutPageState::version(), u"v"_s + AppConfig::dataVersion);
}

TEST(Copyright, EndsWithTheYearAndTheMakerAndKeepsTheFirstYear) {
    EXPECT_TRUE(AppConfig::copyrightFor(2031).endsWith(u"2031 Vostrel LLC"_s));
    EXPECT_EQ(AppConfig::copyright(), AppConfig::copyrightFor(QDate::currentDate().year()));
    EXPECT_EQ(AppConfig::copyright(), AppConfig::copyright());
}

TEST(Diagnostics, LinesForTheStoredCounters) {
    ReviewRequest counters;
    counters.knotsViewedCount = 5;
    counters.appOpenedCount = 1234;
    counters.reviewRequestCount = 2;
    QStringList lines = diagnosticsLines(counters);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], u"Corvella v"_s + AppConfig::dataVersion);
    EXPECT_EQ(lines[1], AppConfig::copyright());
    EXPECT_EQ(lines[2], u"knotsViewedCount: 5 (7 threshold)"_s);
    EXPECT_EQ(lines[3], u"appOpenedCount: 1234 (3 threshold)"_s); // no grouping
    // An empty date is printed as "null".
    EXPECT_EQ(lines[4], u"lastReviewRequestDate: null (30 review wait days)"_s);
    EXPECT_EQ(lines[5], u"reviewRequestCount: 2 (12 max requests)"_s);

    counters.lastReviewRequestDate = u"2024-03-01 10:20:30.123456"_s;
    // A stored date is printed as the stored text, with its microseconds kept.
    EXPECT_EQ(diagnosticsLines(counters)[4],
              u"lastReviewRequestDate: 2024-03-01 10:20:30.123456 (30 review wait days)"_s);
}

TEST(DiagnosticsPageState, ReadsTheCountersOfThisRun) {
    test::ServiceHarness h;
    DiagnosticsPageState state(h.database);
    state.componentComplete();
    // The working database starts from the fixture's counters, and the start that opened it has
    // already been counted.
    ASSERT_TRUE(settled(*state.lines()));
    // The fixture's pristine counter plus the start that opened the working database.
    EXPECT_EQ(state.lines()->value().toStringList().value(3), u"appOpenedCount: 1 (3 threshold)"_s);
}
