// The data service over the fixture database (tests/fixtures/catalogue.sql) and the
// fixture JSON assets (tests/fixtures/assets/json): the two language rules on every operation
// that applies them, the assembly of a knot's descriptive record, the JSON failures, the
// counter increments, glossary and about texts, and the asset bundle's text cache.
//
// The fixture JSON covers bowline, sheet_bend, clove_hitch, reef_knot and overhand_knot in
// en_us and pt_pt, and all but reef_knot in de_de (on purpose: its de_de record must fail).
// warning.json has en_us, de_de, pt_pt and fr_fr; knotTypes, glossary and eula files exist
// only for some of those, so fr_fr (no knotTypes file) and ja_ja (no warning) fail as well.
// bowline's related keys start with running_bowline and clove_hitch's with half_hitch, which
// name no knot of the catalogue.

#include "dao/database_util.h"
#include "service/database_service.h"
#include "service/json_asset.h"
#include "support/test_support.h"
#include "util/asset_bundle.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::await;
using corvella::test::failureOf;

namespace {

using Texts = std::vector<std::string>;

// Converts a UTF-8 literal to QString, so the accented and non-Latin texts in the test tables
// compare correctly.
QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// Keeps the list order, so comparisons with `EXPECT_EQ` also check the order.
Texts texts(const QStringList &list) {
    Texts result;
    for (const QString &text : list)
        result.push_back(text.toStdString());
    return result;
}

// The text of each knot's name row in the order given, used for the category lists and the related
// knots.
Texts names(const QList<Knot> &knots) {
    Texts result;
    for (const Knot &knot : knots)
        result.push_back(knot.transText.toStdString());
    return result;
}

// Glossary term names in file order.
Texts glossaryNames(const QList<GlossaryItem> &items) {
    Texts result;
    for (const GlossaryItem &item : items)
        result.push_back(item.name.toStdString());
    return result;
}

/// Writes `text` as the asset `key` under `root`, creating its folders.
void writeAsset(const QString &root, const QString &key, const QByteArray &text) {
    // The asset key is a path relative to `root`; `mkpath` creates the missing folders, such as
    // "assets/json/knotData/en_us".
    const QString path = root + u'/' + key;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // `Truncate` lets a broken asset overwrite the good one written earlier. `ASSERT_TRUE` inside
    // a void helper only returns from the helper, not from the test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // The file is flushed and closed when `file` goes out of scope, before any loader reads it.
    file.write(text);
}

/// A working database of its own made from the fixture, and a service over it and an asset
/// bundle (the fixture assets unless another root is given).
struct Harness {
    // Declaration order matters: `dir` must exist before `db` captures its path, and `db` and
    // `assets` must be built before `service`, which is constructed over both.
    QTemporaryDir dir;
    DatabaseUtil db;
    AssetBundle assets;
    DatabaseService service;

    // The database always comes from the fixture assets; only `assets` follows `assetRoot`. The
    // broken-JSON tests therefore still have the full catalogue.
    explicit Harness(const QString &assetRoot = test::fixtureAssetRoot())
        : db(DatabaseUtil::Options{.databaseDirectory = [path = dir.path()] { return path; },
                                   .assetRoot = test::fixtureAssetRoot(),
                                   .sqliteVersion = {},
                                   .afterStep = {}}),
          assets(assetRoot), service(db, assets) {}

    /// Lets every database operation issued so far finish and their completions reach this
    /// thread: the connection runs operations in order, so one issued now finishes last.
    void settle() {
        // Because operations run in order, once this read completes every earlier database
        // operation has finished too.
        await(db.getReviewRequest());
        // The condition never holds, so `waitUntil` runs to its limit of 50, giving completions
        // queued for this thread time to be delivered.
        test::waitUntil([] { return false; }, 50);
    }

    /// The detail record with every related-knot lookup completed.
    std::shared_ptr<KnotDetailRecord> detail(const char *key, const char *lang) {
        // The record arrives before its related-knot lookups finish; settling makes
        // `relatedKnots()` complete before the test reads it.
        auto record = await(service.getKnotDetailData(q(key), q(lang)));
        settle();
        return record;
    }
};

// --- the two language rules ---

TEST(LanguageRules, DatabaseAndTextAssetCodes) {
    struct Case {
        const char *code, *database, *asset;
    };
    const Case cases[] = {
        {"en_us", "en_us", "en_us"}, {"en_gb", "en_gb", "en_us"}, {"pt_br", "pt_pt", "pt_pt"},
        {"pt_pt", "pt_pt", "pt_pt"}, {"de_de", "de_de", "de_de"}, {"he_il", "he_il", "he_il"},
        {"ar_ar", "ar_ar", "ar_ar"}, {"zh_tw", "zh_tw", "zh_tw"}, {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(dbLanguage(q(c.code)), q(c.database));
        EXPECT_EQ(assetLanguage(q(c.code)), q(c.asset));
    }
}

// Each test builds its own `Harness`, so favourites and counters start from the fixture every
// time.
class DatabaseServiceTest : public ::testing::Test {
protected:
    Harness h;
    DatabaseService &service = h.service;
    DatabaseUtil &db = h.db;
};

// Every operation that takes a language gives the same answer as the query under the code the
// database rule makes of it: en_gb stays en_gb, pt_br is read as pt_pt.
TEST_F(DatabaseServiceTest, DatabaseRuleOnEveryOperationWithALanguage) {
    struct Case {
        const char *lang, *dbLang;
    };
    // `dbLang` is what the database rule makes of `lang`, so each service answer must match the
    // direct query under that code.
    const Case cases[] = {{"en_us", "en_us"}, {"en_gb", "en_gb"}, {"pt_br", "pt_pt"}, {"de_de", "de_de"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        const QString lang = q(c.lang), dbLang = q(c.dbLang);
        EXPECT_EQ(await(service.getTranslation(u"FAV_ADD"_s, lang)),
                  await(db.getTranslation(u"FAV_ADD"_s, dbLang)).transText);
        EXPECT_EQ(await(service.countItemsInCategory(u"BASIC"_s, lang)),
                  await(db.countItemsInCategory(u"BASIC"_s, dbLang)));
        EXPECT_EQ(await(service.countItemsInCategory(u"ALL"_s, lang)),
                  await(db.countItemsInCategory(u"ALL"_s, dbLang)));
        EXPECT_EQ(await(service.getFavoritesCount(lang)),
                  await(db.countItemsInCategory(u"FAVORITES"_s, dbLang)));
        // Whole lists of knots are compared, so the language code carried on each knot must match
        // as well, not only the names.
        EXPECT_EQ(await(service.getItemsInCategory(u"ALL"_s, lang)),
                  await(db.getItemsInCategory(u"ALL"_s, dbLang)));
        EXPECT_EQ(await(service.getItemsInCategory(u"SEARCH"_s, lang, u"o"_s)),
                  await(db.getItemsInCategory(u"SEARCH"_s, dbLang, u"o"_s)));
        EXPECT_EQ(await(service.countCategoryByType(u"TYPE"_s, lang)),
                  await(db.countCategoryByType(u"TYPE"_s, dbLang)));
        EXPECT_EQ(await(service.getCategoriesByCatType(u"ALL"_s, lang)),
                  await(db.getCategoriesByCatType(u"ALL"_s, dbLang)));
        EXPECT_EQ(await(service.getCategoryTypes(lang)), await(db.getCategoryTypes(dbLang)));
    }
}

// The same rule, seen in the answers: British labels and names under en_gb, the pt_pt rows under
// pt_br (the catalogue holds no pt_br row at all).
TEST_F(DatabaseServiceTest, DatabaseRuleShowsInTheAnswers) {
    // Under en_gb the British label rows are read; en_us gets its own text, so the rule does not
    // fold en_gb into en_us.
    EXPECT_EQ(await(service.getTranslation(u"FAV_ADD"_s, u"en_gb"_s)), u"Added to favourites"_s);
    EXPECT_EQ(await(service.getTranslation(u"FAV_ADD"_s, u"en_us"_s)), u"Added to favorites"_s);
    EXPECT_EQ(await(service.getTranslation(u"SETTINGS"_s, u"pt_br"_s)), q("Definições"));
    // Asked directly, the database has no pt_br label. The successful lookup above therefore comes
    // from the service turning pt_br into pt_pt.
    EXPECT_NE(failureOf(db.getTranslation(u"SETTINGS"_s, u"pt_br"_s)), QString());

    // Six knots are listed under pt_br through the service and none when the database is asked for
    // pt_br directly.
    EXPECT_EQ(await(service.countItemsInCategory(u"ALL"_s, u"pt_br"_s)), 6);
    EXPECT_EQ(await(db.countItemsInCategory(u"ALL"_s, u"pt_br"_s)), 0);
    const Texts basicPt{"Nó de escota", "Nó de lais de guia", "Nó de oito",
                        "Nó direito",   "Nó simples",         "Volta do fiel"};
    EXPECT_EQ(names(await(service.getItemsInCategory(u"BASIC"_s, u"pt_br"_s))), basicPt);

    // "Eight" matches only in en_gb rows, and the knots returned carry en_gb, not en_us.
    const QList<Knot> gb = await(service.getItemsInCategory(u"SEARCH"_s, u"en_gb"_s, u"Eight"_s));
    ASSERT_FALSE(gb.isEmpty());
    EXPECT_EQ(gb.first().langCode, u"en_gb"_s);
    EXPECT_EQ(await(service.getCategoryTypes(u"pt_br"_s)).first().transText, u"Categorias"_s);
}

// The service adds no fallback: a missing label, a language without rows and an unknown setting
// all fail as the queries do.
TEST_F(DatabaseServiceTest, FailuresOfTheQueriesPassThrough) {
    EXPECT_NE(failureOf(service.getTranslation(u"NO_SUCH_KEY"_s, u"en_us"_s)), QString());
    EXPECT_NE(failureOf(service.getTranslation(u"FAV_ADD"_s, u"ko_kr"_s)), QString());
    EXPECT_NE(failureOf(service.saveSetting(Setting(u"no_such_setting"_s, u"x"_s))), QString());
}

TEST_F(DatabaseServiceTest, FavoritesCountEqualsTheFavoritesCategoryCount) {
    EXPECT_EQ(await(service.getFavoritesCount(u"en_us"_s)), 0);
    // The calls are not awaited; the counts read below rely on them having run first.
    service.setFavorite(6, true); // bowline: named in every fixture language
    service.setFavorite(8, true); // hunters_bend: no name in de_de or pt_pt
    // In every language the favourites count must equal the count of the FAVORITES category under
    // the same rule, pt_br and en_gb included.
    for (const char *lang : {"en_us", "en_gb", "pt_br", "pt_pt", "de_de", "ja_ja"}) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(await(service.getFavoritesCount(q(lang))),
                  await(service.countItemsInCategory(u"FAVORITES"_s, q(lang))));
    }
    EXPECT_EQ(await(service.getFavoritesCount(u"en_us"_s)), 2);
    // Only the bowline is named in pt_pt and de_de, so each of these counts one.
    EXPECT_EQ(await(service.getFavoritesCount(u"pt_br"_s)), 1);
    EXPECT_EQ(await(service.getFavoritesCount(u"de_de"_s)), 1);

    // Unmarking knot 8 leaves only the bowline in en_us, and the list shows the same one knot.
    service.setFavorite(8, false);
    EXPECT_EQ(await(service.getFavoritesCount(u"en_us"_s)), 1);
    EXPECT_EQ(names(await(service.getItemsInCategory(u"FAVORITES"_s, u"en_us"_s))), Texts{"Bowline"});
}

TEST_F(DatabaseServiceTest, SettingsLanguagesAndReviewRequestPassThrough) {
    // Called with no argument it reads the "language" setting, which the fixture stores as an
    // empty string.
    EXPECT_EQ(await(service.getSetting()), Setting(u"language"_s, u""_s));
    EXPECT_EQ(await(service.saveSetting(Setting(u"language"_s, u"de_de"_s))),
              Setting(u"language"_s, u"de_de"_s));
    EXPECT_EQ(await(service.getSetting()), Setting(u"language"_s, u"de_de"_s));
    EXPECT_EQ(await(service.getAllSettings()), await(db.getAllSettings()));
    EXPECT_EQ(await(service.getAllSettings()).value(u"language"_s), u"de_de"_s);
    // The service passes the whole language list through: 24 entries.
    EXPECT_EQ(await(service.getLanguages()).size(), 24);

    // The saved row is returned, and a later read must yield the same row.
    const ReviewRequest saved = await(service.saveLastReviewRequestDate(u"2024-05-01 10:00:00.000"_s));
    EXPECT_EQ(saved.lastReviewRequestDate, u"2024-05-01 10:00:00.000"_s);
    EXPECT_EQ(await(service.getReviewRequest()), saved);
}

// --- counter increments ---

TEST_F(DatabaseServiceTest, EachIncrementGrowsItsCounterByExactlyOne) {
    // `counter` selects the field an increment must raise and `other` the field it must leave
    // alone, so the same loop tests both increments.
    struct Case {
        const char *name;
        std::function<void(DatabaseService &)> increment;
        std::function<qint64(const ReviewRequest &)> counter;
        std::function<qint64(const ReviewRequest &)> other;
    };
    const Case cases[] = {
        {"knotsViewedCount", [](DatabaseService &s) { s.incrementKnotsViewedCount(); },
         [](const ReviewRequest &r) { return r.knotsViewedCount; },
         [](const ReviewRequest &r) { return r.reviewRequestCount; }},
        {"reviewRequestCount", [](DatabaseService &s) { s.incrementRequestCount(); },
         [](const ReviewRequest &r) { return r.reviewRequestCount; },
         [](const ReviewRequest &r) { return r.knotsViewedCount; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReviewRequest before = await(service.getReviewRequest());

        c.increment(service); // returns at once; the next read runs after it
        ReviewRequest after = await(service.getReviewRequest());
        // The counter has risen by exactly one, not merely changed.
        EXPECT_EQ(c.counter(after), c.counter(before) + 1);

        for (int i = 0; i < 7; ++i) // several at once, none waited for
            c.increment(service);
        after = await(service.getReviewRequest());
        // One increment plus seven more makes eight over the value read at the start.
        EXPECT_EQ(c.counter(after), c.counter(before) + 8);
        // Neither increment may touch the other counter, the app-opened count or the date.
        EXPECT_EQ(c.other(after), c.other(before));
        EXPECT_EQ(after.appOpenedCount, before.appOpenedCount);
        EXPECT_EQ(after.lastReviewRequestDate, before.lastReviewRequestDate);
    }
}

// Four threads issue 25 increments each. The test expects all 100 to be counted, so no increment
// read from one thread may be overwritten by another.
TEST_F(DatabaseServiceTest, IncrementsIssuedFromSeveralThreadsAllCount) {
    const qint64 before = await(service.getReviewRequest()).knotsViewedCount;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int t = 0; t < 4; ++t)
        pool.start([this] {
            for (int i = 0; i < 25; ++i)
                service.incrementKnotsViewedCount();
        });
    // After this every increment has been issued, so the read below is issued after all of them.
    pool.waitForDone();
    EXPECT_EQ(await(service.getReviewRequest()).knotsViewedCount, before + 100);
}

// The database-level increments yield the row as stored after the change: it must equal a fresh
// read, and the second increment raises only its own counter.
TEST_F(DatabaseServiceTest, TheDatabaseIncrementsYieldTheStoredRow) {
    const ReviewRequest viewed = await(db.incrementKnotsViewedCount());
    EXPECT_EQ(viewed, await(db.getReviewRequest()));
    const ReviewRequest requested = await(db.incrementReviewRequestCount());
    EXPECT_EQ(requested.reviewRequestCount, viewed.reviewRequestCount + 1);
    EXPECT_EQ(requested.knotsViewedCount, viewed.knotsViewedCount);
}

TEST_F(DatabaseServiceTest, NeverAnnouncesAChange) {
    // The spy records every emission of `changed` from here on.
    QSignalSpy changed(&service, &DatabaseService::changed);
    service.setFavorite(1, true);
    service.incrementKnotsViewedCount();
    service.incrementRequestCount();
    await(service.saveSetting(Setting(u"language"_s, u"fr_fr"_s)));
    await(service.getKnotDetailData(u"bowline"_s, u"en_us"_s));
    // Settling lets the detail record's related lookups and the unawaited calls finish, so a late
    // emission would still be counted.
    h.settle();
    EXPECT_EQ(changed.count(), 0);
}

// --- the descriptive record ---

TEST_F(DatabaseServiceTest, DetailRecordInEnglish) {
    // An English record is read entirely from the en_us files, so name and title are the same
    // text.
    const auto record = h.detail("bowline", "en_us");
    const KnotDetailData &d = record->data();
    EXPECT_EQ(d.langCode(), u"en_us"_s);
    EXPECT_EQ(d.name, u"Bowline"_s);
    EXPECT_EQ(d.title, u"Bowline"_s);
    EXPECT_EQ(d.purpose, u"A fixed loop at the end of a line."_s);
    EXPECT_TRUE(d.usage.startsWith(u"<p>Ties a fixed loop"_s));
    EXPECT_TRUE(d.showWarning);
    // `synonyms` holds the other names, while `englishNames` adds the main name in front of them.
    EXPECT_EQ(texts(d.synonyms), (Texts{"Bowline Knot", "King of Knots"}));
    EXPECT_EQ(texts(d.englishNames), (Texts{"Bowline", "Bowline Knot", "King of Knots"}));
    // `related` keeps every key from the file, even one that names no knot in the catalogue.
    EXPECT_EQ(texts(d.related),
              (Texts{"running_bowline", "sheet_bend", "figure_8_loop", "alpine_butterfly_loop"}));
    EXPECT_EQ(d.abok, u"1010"_s);
    EXPECT_EQ(d.type, u"LOOP"_s);
    // The label is looked up in the language's type file under the record's `type` code.
    EXPECT_EQ(d.typeLabel(), u"Loop"_s);
    // The warning comes from the warning file's entry for the record's language.
    EXPECT_TRUE(d.warning().startsWith(u"Knots weaken a rope."_s));
    EXPECT_TRUE(d.history.startsWith(u"Named after"_s));
    EXPECT_FALSE(d.structure.isEmpty());
    EXPECT_FALSE(d.strength.isEmpty());
    EXPECT_FALSE(d.note.isEmpty());
    // running_bowline names no knot and is left out; the others follow in file order.
    EXPECT_EQ(names(record->relatedKnots()), (Texts{"Sheet Bend", "Figure 8 Loop", "Alpine Butterfly Loop"}));
    for (const Knot &knot : record->relatedKnots())
        EXPECT_EQ(knot.langCode, u"en_us"_s);
    // Related knots are full catalogue rows, so they also carry the picture name.
    EXPECT_EQ(record->relatedKnots().first().image, u"sheet_bend"_s);
}

// en_gb reads only the English files, completes the record for en_us and looks the related
// knots up under their en_us names ("Figure 8 Loop", not the British "Figure of Eight Loop").
TEST_F(DatabaseServiceTest, DetailRecordInBritishEnglishIsTheAmericanOne) {
    const auto gb = h.detail("bowline", "en_gb");
    const auto us = h.detail("bowline", "en_us");
    // The two records must match field for field.
    EXPECT_EQ(gb->data(), us->data());
    EXPECT_EQ(gb->data().langCode(), u"en_us"_s);
    EXPECT_EQ(gb->data().warning(), us->data().warning());
    EXPECT_EQ(gb->data().typeLabel(), u"Loop"_s);
    EXPECT_EQ(names(gb->relatedKnots()), (Texts{"Sheet Bend", "Figure 8 Loop", "Alpine Butterfly Loop"}));
    for (const Knot &knot : gb->relatedKnots())
        EXPECT_EQ(knot.langCode, u"en_us"_s);
}

TEST_F(DatabaseServiceTest, DetailRecordInBrazilianPortugueseUsesPortugalEverywhere) {
    const auto record = h.detail("bowline", "pt_br");
    const KnotDetailData &d = record->data();
    // The record's language is pt_pt, because the text-asset rule maps pt_br onto it.
    EXPECT_EQ(d.langCode(), u"pt_pt"_s);
    EXPECT_EQ(d.title, q("Nó de lais de guia"));
    EXPECT_EQ(d.usage, q("<p>Faz uma alça fixa que não corre nem aperta.</p>"));
    EXPECT_EQ(texts(d.synonyms), Texts{"Lais de guia"});
    // English names stay English in every language.
    EXPECT_EQ(texts(d.englishNames), (Texts{"Bowline", "Bowline Knot", "King of Knots"}));
    EXPECT_EQ(d.warning(), q("Os nós enfraquecem um cabo. Nunca confie num nó aprendido numa aplicação "
                             "quando uma vida depende dele."));
    EXPECT_EQ(d.typeLabel(), q("Alça"));
    // Only sheet_bend has a pt_pt main name among the related knots.
    EXPECT_EQ(names(record->relatedKnots()), Texts{"Nó de escota"});
    EXPECT_EQ(record->relatedKnots().first().langCode, u"pt_pt"_s);
}

// Other languages: translated title, usage and synonyms; English names, purpose, abok, type,
// showWarning and related stay English; the English-only sections are emptied.
TEST_F(DatabaseServiceTest, DetailRecordInATranslatedLanguage) {
    struct Case {
        const char *key, *lang, *title, *typeLabel;
        Texts synonyms, englishNames, related;
    };
    // Each case gives the expected translated title, type label, synonyms and related names, plus
    // the English names the record keeps.
    const Case cases[] = {
        {"bowline",
         "de_de",
         "Palstek",
         "Schlaufe",
         {"Pfahlstek", "Rettungsknoten"},
         {"Bowline", "Bowline Knot", "King of Knots"},
         {"Schotstek", "Achterschlinge", "Schmetterlingsknoten"}},
        {"sheet_bend",
         "de_de",
         "Schotstek",
         "Verbindungsknoten",
         {"Weberknoten"},
         {"Sheet Bend", "Becket Bend", "Weaver's Knot"},
         {"Palstek", "Doppelter Spierenstich"}},
        {"reef_knot",
         "pt_pt",
         "Nó direito",
         "Nó de amarração",
         {"Nó quadrado"},
         {"Reef Knot", "Square Knot", "Hercules Knot"},
         {"Nó de escota"}},
        {"clove_hitch",
         "pt_br",
         "Volta do fiel",
         "Volta",
         {},
         {"Clove Hitch", "Builder's Knot"},
         {"Nó de lais de guia"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.lang);
        // The English record serves as the reference for the fields a translation must keep
        // unchanged.
        const auto english = h.detail(c.key, "en_us");
        const auto record = h.detail(c.key, c.lang);
        const KnotDetailData &d = record->data();
        const KnotDetailData &e = english->data();
        // The record's language is the text-asset code, so pt_br shows up as pt_pt.
        EXPECT_EQ(d.langCode(), assetLanguage(q(c.lang)));
        EXPECT_EQ(d.title, q(c.title));
        // The usage must really come from the translation file, not be copied from the English
        // one.
        EXPECT_NE(d.usage, e.usage);
        EXPECT_FALSE(d.usage.isEmpty());
        EXPECT_EQ(texts(d.synonyms), c.synonyms);
        EXPECT_EQ(texts(d.englishNames), c.englishNames);
        EXPECT_EQ(d.typeLabel(), q(c.typeLabel));
        EXPECT_EQ(names(record->relatedKnots()), c.related);
        // Kept from the English file.
        EXPECT_EQ(d.name, e.name);
        EXPECT_EQ(d.purpose, e.purpose);
        EXPECT_EQ(d.abok, e.abok);
        EXPECT_EQ(d.type, e.type);
        EXPECT_EQ(d.showWarning, e.showWarning);
        EXPECT_EQ(d.related, e.related);
        // Emptied: these sections exist only in English (de_de/bowline.json even has a history).
        EXPECT_EQ(d.history, u""_s);
        EXPECT_EQ(d.structure, u""_s);
        EXPECT_EQ(d.strength, u""_s);
        EXPECT_EQ(d.note, u""_s);
        // These sections are empty strings rather than null QStrings.
        EXPECT_FALSE(d.history.isNull());
    }
}

TEST_F(DatabaseServiceTest, RelatedKeyNamingNoKnotIsLeftOut) {
    const auto record = h.detail("clove_hitch", "en_us");
    // `related` keeps the unmatched key, while `relatedKnots()` holds only the knots found.
    EXPECT_EQ(texts(record->data().related), (Texts{"half_hitch", "bowline"}));
    EXPECT_EQ(names(record->relatedKnots()), Texts{"Bowline"});
    EXPECT_EQ(record->data().title, u"Clove Hitch"_s);
    EXPECT_EQ(record->data().typeLabel(), u"Hitch"_s);
}

// A look-alike has its own row: it is looked up like a related knot, left out when the
// catalogue lacks it, and not repeated among the related knots; the step captions come in the
// record's language.
TEST_F(DatabaseServiceTest, LookalikesAndStepCaptions) {
    const auto record = h.detail("reef_knot", "en_us");
    // Each look-alike pairs a catalogue knot with the text that tells the two knots apart.
    ASSERT_EQ(record->data().lookalikes.size(), 1);
    EXPECT_EQ(record->data().lookalikes[0].knot.transText, u"Square Knot"_s);
    EXPECT_EQ(record->data().lookalikes[0].tell, u"The macramé knot is tied around filler cords."_s);
    // The Square Knot appears only as a look-alike and is not repeated among the related knots.
    EXPECT_EQ(names(record->relatedKnots()), Texts{"Sheet Bend"});
    EXPECT_EQ(record->lookalikeList().size(), 1);
    EXPECT_EQ(record->data().steps.size(), 3);
    EXPECT_TRUE(record->data().steps[0].startsWith(u"Cross the two ends"_s));

    const auto portuguese = h.detail("reef_knot", "pt_br");
    // `value(2)` returns an empty string if the list is shorter, so a short list fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(portuguese->data().steps.value(2), u"Puxe as duas pontas para apertar."_s);
    EXPECT_TRUE(portuguese->data().lookalikes.isEmpty()) << "the macramé knot has no name in pt_pt";

    // A knot without steps or look-alikes has none.
    const auto bowline = h.detail("bowline", "en_us");
    EXPECT_TRUE(bowline->data().steps.isEmpty());
    EXPECT_TRUE(bowline->data().lookalikes.isEmpty());
}

// The related knots arrive after the record: each one is announced, and QML reads them as a
// list of Knot gadgets.
TEST_F(DatabaseServiceTest, RelatedKnotsAreAnnouncedAsTheyArrive) {
    // The record is returned while its lookups may still be running; the spy only counts signals
    // emitted after this point.
    const auto record = await(service.getKnotDetailData(u"bowline"_s, u"de_de"_s));
    QSignalSpy appended(record.get(), &KnotDetailRecord::relatedKnotsChanged);
    // Lookups that finished before the spy was attached are counted here, so the signal count
    // expected below is 3 minus this number.
    const qsizetype already = record->relatedKnotCount();
    h.settle();
    EXPECT_EQ(record->relatedKnotCount(), 3);
    EXPECT_EQ(appended.count(), 3 - already);
    // QML sees the related knots as a QVariantList of Knot gadgets in lookup order; for bowline in
    // de_de the second one is "Achterschlinge".
    const QVariantList forQml = record->property("relatedKnots").toList();
    ASSERT_EQ(forQml.size(), 3);
    EXPECT_EQ(forQml.at(1).value<Knot>().transText, u"Achterschlinge"_s);
    EXPECT_EQ(record->property("data").value<KnotDetailData>().title, u"Palstek"_s);
}

// The lookups still running hold the record weakly: once nobody holds it, it goes.
TEST_F(DatabaseServiceTest, PendingLookupsDoNotKeepTheRecordAlive) {
    // Only a weak pointer survives the block below, so it can show whether anything else keeps the
    // record alive.
    std::weak_ptr<KnotDetailRecord> weak;
    {
        const auto record = await(service.getKnotDetailData(u"sheet_bend"_s, u"en_us"_s));
        // When the scope ends, the last strong reference held by the test goes away.
        weak = record;
    }
    // Pending lookups complete first; if they held the record strongly, it would still be alive at
    // the check.
    h.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // Qt's finished watchers
    EXPECT_TRUE(weak.expired());
}

TEST_F(DatabaseServiceTest, DetailRecordFailures) {
    struct Case {
        const char *key, *lang, *mentions;
    };
    // Each failure must name what is absent: the translation file, the language missing from the
    // warning file, or the type file.
    const Case cases[] = {
        {"reef_knot", "de_de", "assets/json/knotData/de_de/reef_knot.json"}, // no translation
        {"bowline", "ja_ja", "ja_ja"},                                       // no warning for ja_ja
        {"bowline", "fr_fr", "assets/json/knotTypes/fr_fr.json"},            // no classification file
        {"no_such_knot", "en_us", "assets/json/knotData/en_us/no_such_knot.json"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.lang);
        const QString failure = failureOf(service.getKnotDetailData(q(c.key), q(c.lang)));
        EXPECT_TRUE(failure.contains(q(c.mentions))) << failure.toStdString();
    }
    // The ja_ja failure names the warning file as well as the language.
    EXPECT_TRUE(failureOf(service.getKnotDetailData(u"bowline"_s, u"ja_ja"_s)).contains(u"warning.json"_s));
    // Lets any operations started by the failed calls finish before the harness is destroyed.
    h.settle();
}

// --- glossary and about texts ---

TEST_F(DatabaseServiceTest, GlossaryAndEulaFollowTheTextAssetRule) {
    struct Case {
        const char *lang;
        Texts terms;
        const char *license;
    };
    // en_gb and pt_br read the en_us and pt_pt glossary and EULA files, so each pair gives the
    // same terms and license heading.
    const Case cases[] = {
        {"en_us", {"Bight", "Loop", "Standing part", "Working end"}, "License"},
        {"en_gb", {"Bight", "Loop", "Standing part", "Working end"}, "License"},
        {"pt_pt", {"Seio", "Alça", "Firme"}, "Licença"},
        {"pt_br", {"Seio", "Alça", "Firme"}, "Licença"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(glossaryNames(await(service.getGlossary(q(c.lang)))), c.terms);
        EXPECT_EQ(await(service.getEula(q(c.lang))).license, q(c.license));
    }
    const QList<GlossaryItem> terms = await(service.getGlossary(u"en_gb"_s));
    // Every field of the first term is compared, including the "see" reference.
    EXPECT_EQ(terms.first(),
              (GlossaryItem{.name = u"Bight"_s,
                            .image = u"bowline"_s,
                            .definition = u"A curved section of rope whose ends do not cross."_s,
                            .see = u"Loop"_s}));
    // The last term has only a name, and its other fields come back as empty strings.
    EXPECT_EQ(terms.last(),
              (GlossaryItem{.name = u"Working end"_s, .image = u""_s, .definition = u""_s, .see = u""_s}));
    const Eula eula = await(service.getEula(u"pt_br"_s));
    EXPECT_EQ(eula.contact, u"Contacto"_s);
    EXPECT_EQ(eula.p7, u"Ao utilizar esta aplicação aceita estes termos."_s);

    // A language without a glossary or EULA file fails, naming the asset path.
    EXPECT_TRUE(failureOf(service.getGlossary(u"de_de"_s)).contains(u"assets/json/glossary/de_de.json"_s));
    EXPECT_TRUE(failureOf(service.getEula(u"fr_fr"_s)).contains(u"assets/json/eula/fr_fr.json"_s));
}

// --- broken JSON assets, each in an asset folder of its own ---

const QByteArray kGoodKnot = R"({"name": "Bowline", "title": "Bowline", "note": "", "purpose": "p",
  "usage": "u", "showWarning": true, "history": "", "synonyms": ["Bowline Knot"], "related": [],
  "abok": "1010", "type": "LOOP", "structure": "", "strength": ""})";
// The warning file is one object keyed by language code.
const QByteArray kGoodWarning = R"({"en_us": "Careful.", "de_de": "Vorsicht."})";
const QByteArray kGoodTypes = R"({"LOOP": "Loop"})";
const QByteArray kGoodTypesDe = R"({"LOOP": "Schlaufe"})";
// A translation file carries only title, usage and synonyms; the other fields of a record come
// from the English file.
const QByteArray kGoodTranslation = R"({"title": "Palstek", "usage": "u", "synonyms": []})";

// Each case starts from a good set of assets that assembles without error, replaces one or two
// files, and checks that the failure message names both the problem and the asset.
TEST(DatabaseServiceJson, BrokenAssetsFailWithAClearMessage) {
    enum class Op { Detail, Glossary, Eula };
    struct Case {
        const char *name;
        Op op;
        const char *lang;
        QList<std::pair<QString, QByteArray>> replaced; ///< assets that differ from the good set
        const char *mentions;
    };
    const Case cases[] = {
        {"knot file not JSON",
         Op::Detail,
         "en_us",
         {{u"knotData/en_us/bowline.json"_s, R"({"name": "Bowline",)"}},
         "is not valid JSON"},
        {"knot file an array",
         Op::Detail,
         "en_us",
         {{u"knotData/en_us/bowline.json"_s, "[]"}},
         "expected a JSON object at the top level, found array"},
        {"knot key absent",
         Op::Detail,
         "en_us",
         {{u"knotData/en_us/bowline.json"_s, QByteArray(kGoodKnot).replace(R"("abok": "1010",)", "")}},
         "key \"abok\" expected text"},
        {"knot key of another kind",
         Op::Detail,
         "en_us",
         {{u"knotData/en_us/bowline.json"_s, QByteArray(kGoodKnot).replace(R"(["Bowline Knot"])", "\"x\"")}},
         "key \"synonyms\" expected list of text"},
        {"showWarning as text",
         Op::Detail,
         "en_us",
         {{u"knotData/en_us/bowline.json"_s, QByteArray(kGoodKnot).replace("true", "\"true\"")}},
         "key \"showWarning\" expected boolean"},
        {"warning not text",
         Op::Detail,
         "en_us",
         {{u"warning.json"_s, R"({"en_us": 3})"}},
         "entry \"en_us\" expected text, found number"},
        {"warning an array",
         Op::Detail,
         "en_us",
         {{u"warning.json"_s, R"(["Careful."])"}},
         "warning.json: expected a JSON object"},
        {"type without label",
         Op::Detail,
         "en_us",
         {{u"knotTypes/en_us.json"_s, R"({"BEND": "Bend"})"}},
         "knotTypes/en_us.json: no entry \"LOOP\""},
        {"translation lacks usage",
         Op::Detail,
         "de_de",
         {{u"knotData/de_de/bowline.json"_s, R"({"title": "Palstek", "synonyms": []})"}},
         "knotData/de_de/bowline.json: no entry \"usage\""},
        {"translated synonyms not texts",
         Op::Detail,
         "de_de",
         {{u"knotData/de_de/bowline.json"_s, R"({"title": "Palstek", "usage": "u", "synonyms": [1]})"}},
         "entry \"synonyms\" expected a list of texts, found a list holding number"},
        {"glossary an object",
         Op::Glossary,
         "en_us",
         {{u"glossary/en_us.json"_s, "{}"}},
         "expected a JSON array at the top level, found object"},
        {"glossary item lacks see",
         Op::Glossary,
         "en_us",
         {{u"glossary/en_us.json"_s, R"([{"name": "Bight", "image": "", "definition": ""}])"}},
         "key \"see\" expected text"},
        {"glossary item not an object",
         Op::Glossary,
         "en_us",
         {{u"glossary/en_us.json"_s, R"(["Bight"])"}},
         "item 0 expected an object, found text"},
        {"eula lacks p7",
         Op::Eula,
         "en_us",
         {{u"eula/en_us.json"_s, R"({"license": "", "contact": "", "abok": "", "cc": "", "p1": "", "p2": "",
             "p3": "", "p4": "", "p5": "", "p6": ""})"}},
         "Eula.fromMap: key \"p7\" expected text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        // The smallest asset set that assembles bowline in en_us and de_de, with an empty glossary
        // and an empty EULA object. The EULA case therefore fails on whichever key it checks,
        // which the case gives as p7.
        const QList<std::pair<QString, QByteArray>> good{
            {u"knotData/en_us/bowline.json"_s, kGoodKnot},
            {u"knotData/de_de/bowline.json"_s, kGoodTranslation},
            {u"warning.json"_s, kGoodWarning},
            {u"knotTypes/en_us.json"_s, kGoodTypes},
            {u"knotTypes/de_de.json"_s, kGoodTypesDe},
            {u"glossary/en_us.json"_s, "[]"},
            {u"eula/en_us.json"_s, "{}"},
        };
        // The good set is written first, and the case's files then overwrite their good
        // counterparts.
        for (const auto &[file, text] : good)
            writeAsset(root.path(), u"assets/json/"_s + file, text);
        for (const auto &[file, text] : c.replaced)
            writeAsset(root.path(), u"assets/json/"_s + file, text);

        // Assets come from this folder; the database still comes from the fixture.
        Harness h(root.path());
        QString failure;
        switch (c.op) {
        case Op::Detail:
            failure = failureOf(h.service.getKnotDetailData(u"bowline"_s, q(c.lang)));
            break;
        case Op::Glossary:
            failure = failureOf(h.service.getGlossary(q(c.lang)));
            break;
        case Op::Eula:
            failure = failureOf(h.service.getEula(q(c.lang)));
            break;
        }
        EXPECT_TRUE(failure.contains(q(c.mentions))) << failure.toStdString();
        // Every message names a file under assets/json, whichever check failed.
        EXPECT_TRUE(failure.contains(u"assets/json/"_s)) << "names the asset: " << failure.toStdString();
        // Drains pending operations before this case's harness goes out of scope.
        h.settle();
    }
}

// Only the three files a bowline record in en_us needs are written; with an empty `related` list
// there is nothing to look up.
TEST(DatabaseServiceJson, TheGoodSetAssembles) {
    QTemporaryDir root;
    writeAsset(root.path(), u"assets/json/knotData/en_us/bowline.json"_s, kGoodKnot);
    writeAsset(root.path(), u"assets/json/warning.json"_s, kGoodWarning);
    writeAsset(root.path(), u"assets/json/knotTypes/en_us.json"_s, kGoodTypes);
    Harness h(root.path());
    const auto record = await(h.service.getKnotDetailData(u"bowline"_s, u"en_us"_s));
    EXPECT_EQ(record->data().warning(), u"Careful."_s);
    EXPECT_EQ(record->data().typeLabel(), u"Loop"_s);
    EXPECT_TRUE(record->relatedKnots().isEmpty());
}

// --- the asset bundle's text cache ---

TEST(AssetBundleText, ReadsUtf8AndServesRepeatsFromMemory) {
    QTemporaryDir root;
    const QString key = u"assets/json/sample.json"_s;
    writeAsset(root.path(), key, q("{\"pt_pt\": \"Nó de escota – ✓\"}").toUtf8());
    AssetBundle assets(root.path());

    // Nothing is cached before the first load.
    EXPECT_FALSE(assets.isCached(key));
    EXPECT_EQ(await(assets.loadString(key)), q("{\"pt_pt\": \"Nó de escota – ✓\"}"));
    EXPECT_TRUE(assets.isCached(key));

    // With the file gone, a correct answer can only come from memory.
    ASSERT_TRUE(QFile::remove(root.path() + u'/' + key));
    const QFuture<QString> again = assets.loadString(key);
    // A cached text comes back as an already finished future.
    EXPECT_TRUE(again.isFinished()); // from memory, no file read
    EXPECT_EQ(await(again), q("{\"pt_pt\": \"Nó de escota – ✓\"}"));

    // A copy of the bundle shares the cache.
    const AssetBundle copy = assets;
    EXPECT_EQ(await(copy.loadString(key)), q("{\"pt_pt\": \"Nó de escota – ✓\"}"));
}

// A failed read leaves no cache entry behind, so the same key succeeds once the file exists.
TEST(AssetBundleText, MissingFileFailsNamingTheAssetAndIsNotCached) {
    QTemporaryDir root;
    AssetBundle assets(root.path());
    const QString key = u"assets/json/later.json"_s;
    const QString failure = failureOf(assets.loadString(key));
    EXPECT_TRUE(failure.contains(u"cannot read asset assets/json/later.json"_s)) << failure.toStdString();
    EXPECT_FALSE(assets.isCached(key));

    writeAsset(root.path(), key, "[]");
    EXPECT_EQ(await(assets.loadString(key)), u"[]"_s);
}

TEST(AssetBundleText, ManyThreadsReadTheSameTexts) {
    QTemporaryDir root;
    // File i holds the text of i × 11; for example, t3.txt holds "33", so every read can be
    // checked against its index.
    for (int i = 0; i < 8; ++i)
        writeAsset(root.path(), u"assets/t%1.txt"_s.arg(i), QByteArray::number(i * 11));
    AssetBundle assets(root.path());
    // Atomic because all four worker threads may count a mismatch.
    std::atomic<int> wrong = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int t = 0; t < 4; ++t)
        pool.start([&] {
            // Four threads, 20 rounds each over eight files: 640 loads of the same eight keys,
            // mostly served from the shared cache.
            for (int round = 0; round < 20; ++round)
                for (int i = 0; i < 8; ++i) {
                    QFuture<QString> text = assets.loadString(u"assets/t%1.txt"_s.arg(i));
                    // Each worker blocks on its own future, since this runs on pool threads.
                    text.waitForFinished();
                    if (text.result() != QString::number(i * 11))
                        ++wrong;
                }
        });
    pool.waitForDone();
    EXPECT_EQ(wrong.load(), 0);
    // All eight texts stay cached after the concurrent reads.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(assets.isCached(u"assets/t%1.txt"_s.arg(i)));
}

TEST(AssetBundleText, JsonAssetReadsThroughTheCache) {
    QTemporaryDir root;
    const QString key = u"assets/json/warning.json"_s;
    writeAsset(root.path(), key, kGoodWarning);
    AssetBundle assets(root.path());
    // `JsonAsset::loadObject` reads through the bundle, so the first read also caches the file.
    EXPECT_EQ(JsonAsset::text(await(JsonAsset::loadObject(assets, key)), u"de_de"_s, key), u"Vorsicht."_s);
    ASSERT_TRUE(QFile::remove(root.path() + u'/' + key));
    // Succeeds after the file is removed, which shows the second load was served from the bundle's
    // cache.
    EXPECT_EQ(JsonAsset::text(await(JsonAsset::loadObject(assets, key)), u"en_us"_s, key), u"Careful."_s);
}

} // namespace
