// The queries of DatabaseUtil against a working database made from the fixture catalogue
// (tests/fixtures/catalogue.sql): labels, knot lists and counts, the search in both of its
// forms, categories, favourites, settings, languages and the review-prompt counters.

#include "dao/database_util.h"
#include "dao/sqlite_connection.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::await;
using corvella::test::failureOf;

namespace {

using Texts = std::vector<std::string>;

// Converts a UTF-8 literal to QString, so the case tables can hold plain `const char *` texts
// while the Hebrew, Japanese and accented names still compare correctly against what the queries
// return.
QString q(const char *utf8) { return QString::fromUtf8(utf8); }

/// A DatabaseUtil over its own temporary folder; its first operation creates the working
/// database from the fixture.
struct FreshDatabase {
    // Declared before `util` on purpose: members are built in declaration order, and `util`'s
    // constructor reads `dir.path()`. If the two were swapped, the lambda would capture the path
    // of a directory that does not exist yet.
    QTemporaryDir dir;
    DatabaseUtil util;

    // An empty `sqliteVersion` function leaves the choice between the simple and the ranked search
    // to the linked library's version; the version test passes a lambda here to force one form.
    // `afterStep` is left empty in every test of this file.
    explicit FreshDatabase(std::function<QString()> sqliteVersion = {})
        : util(DatabaseUtil::Options{.databaseDirectory = [path = dir.path()] { return path; },
                                     .assetRoot = test::fixtureAssetRoot(),
                                     .sqliteVersion = std::move(sqliteVersion),
                                     .afterStep = {}}) {}

    /// A second connection to the working file, for arranging states the app never writes.
    SqliteConnection sideConnection() {
        // Opening first makes `util` create the working file from the fixture, so the second
        // connection finds an existing database rather than an empty one.
        await(util.open());
        // Opened read-write so a test can delete rows directly, bypassing `DatabaseUtil`; the
        // returned connection is independent of `util`'s own.
        return SqliteConnection(QDir(dir.path()).filePath(u"knots.db"_s), SqliteConnection::Mode::ReadWrite);
    }
};

// Keeps the knots' order, so `EXPECT_EQ` on the result checks both which names were returned and
// the order the query gave them in.
Texts texts(const QList<Knot> &knots) {
    Texts result;
    for (const Knot &knot : knots)
        result.push_back(knot.transText.toStdString());
    return result;
}

// Category codes in list order; it pairs with `counts` so a test can check the order and the
// per-category totals separately.
Texts codes(const QList<Category> &categories) {
    Texts result;
    for (const Category &category : categories)
        result.push_back(category.code.toStdString());
    return result;
}

// Each category's `count` in list order, so index i here belongs to the code at index i of
// `codes`.
std::vector<qint64> counts(const QList<Category> &categories) {
    std::vector<qint64> result;
    for (const Category &category : categories)
        result.push_back(category.count);
    return result;
}

// The fixture's en_us main names in name order, and the knots with an ABOK number by number.
const Texts kMainNamesEnUs{"Alpine Butterfly Loop", "Bowline", "Clove Hitch", "Double Fisherman's Knot",
                           "Figure 8 Knot", "Figure 8 Loop", "Hunter's Bend", "Overhand Knot",
                           "Reef Knot", "Sheet Bend", "Square Knot", "Zeppelin Bend"};
// Eight knots, and the bowline is the second entry. The version test removes that entry to get the
// ranked result for "1", and the empty-search test puts this group first.
const Texts kByAbokEnUs{"Overhand Knot", "Bowline", "Figure 8 Knot", "Reef Knot",
                        "Sheet Bend", "Clove Hitch", "Figure 8 Loop", "Double Fisherman's Knot"};

// Each test gets its own `FreshDatabase`, and so its own temporary folder and its own copy of the
// fixture. Favourites and settings written by one test therefore never show up in another.
class DatabaseQueries : public ::testing::Test {
protected:
    FreshDatabase fresh;
    // Valid because `fresh` is declared, and therefore constructed, before this reference is
    // bound.
    DatabaseUtil &db = fresh.util;

    // Runs the SEARCH pseudo-category with search text as the third argument; the queries choose
    // between the simple and the ranked form on their own.
    QList<Knot> search(const char *lang, const char *text) {
        return await(db.getItemsInCategory(u"SEARCH"_s, q(lang), q(text)));
    }
};

// --- labels ---

TEST_F(DatabaseQueries, LabelTakesLowestSortOrderThenShortestText) {
    // Each case names the label key, the language and the text the query should pick among that
    // key's label rows.
    struct Case {
        const char *key, *lang, *expected;
    };
    const Case cases[] = {
        {"SEARCH", "en_us", "Search"},          // "Find" is shorter but sorted later
        {"SETTINGS", "de_de", "Einstellungen"}, // longer than "Optionen", sorted first
        {"SETTINGS", "he_il", "הגדרות"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.lang);
        // The label row must come back whole: key, type, language and sortOrder 0, not only the
        // chosen text.
        const Translation label = await(db.getTranslation(q(c.key), q(c.lang)));
        EXPECT_EQ(label.transText, q(c.expected));
        EXPECT_EQ(label.objId, q(c.key));
        EXPECT_EQ(label.objType, u"LABEL"_s);
        EXPECT_EQ(label.langCode, q(c.lang));
        EXPECT_EQ(label.sortOrder, 0);
    }
}

// `failureOf` returns the message of a failed future; a non-empty message is what shows the lookup
// failed instead of returning an empty label.
TEST_F(DatabaseQueries, LabelWithoutRowFailsTheFuture) {
    EXPECT_NE(failureOf(db.getTranslation(u"NO_SUCH_KEY"_s, u"en_us"_s)), QString());
    // The key exists in other languages; with no ko_kr row the lookup still fails rather than
    // falling back to another language.
    EXPECT_NE(failureOf(db.getTranslation(u"FAV_ADD"_s, u"ko_kr"_s)), QString());
    // Knot 1's name row has objId "1" too, but it is not a label.
    EXPECT_NE(failureOf(db.getTranslation(u"1"_s, u"en_us"_s)), QString());
}

// --- knot lists and their counts ---

TEST_F(DatabaseQueries, KnotListsShowMainNamesInTheLanguageAndCountThem) {
    // One case per category and language, with the expected main names in the order the query must
    // return them.
    struct Case {
        const char *code, *lang;
        Texts expected;
    };
    const Case cases[] = {
        {"ALL", "en_us", kMainNamesEnUs},
        // Knot 10 has only an alternative name in German; knots 8 and 11 none at all.
        {"ALL", "de_de", {"Achterschlinge", "Achtknoten", "Doppelter Spierenstich", "Kreuzknoten",
                          "Palstek", "Schmetterlingsknoten", "Schotstek", "Webeleinstek", "Überhandknoten"}},
        {"ALL", "ko_kr", {}},
        {"FAVORITES", "en_us", {}},
        {"BENDS", "en_us", {"Double Fisherman's Knot", "Hunter's Bend", "Sheet Bend", "Zeppelin Bend"}},
        {"BENDS", "de_de", {"Doppelter Spierenstich", "Schotstek"}},
        {"NEW", "en_us", {"Hunter's Bend", "Square Knot", "Zeppelin Bend"}},
        {"NEW", "de_de", {}},
        {"BOATING", "ja_ja", {"8の字結び", "もやい結び", "一重つなぎ", "巻き結び", "本結び"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.lang);
        // Without a search text the category code alone selects the knots.
        const QList<Knot> knots = await(db.getItemsInCategory(q(c.code), q(c.lang)));
        EXPECT_EQ(texts(knots), c.expected);
        for (const Knot &knot : knots) {
            // Only main-name rows (sortOrder 0) are listed, each in the requested language. This
            // is why a knot with just an alternative name in that language disappears, as the
            // de_de cases show.
            EXPECT_EQ(knot.sortOrder, 0);
            EXPECT_EQ(knot.langCode, q(c.lang));
        }
        // The count query must agree with the list. For example, BENDS in de_de lists two names,
        // so the count must be 2.
        EXPECT_EQ(await(db.countItemsInCategory(q(c.code), q(c.lang))), qint64(c.expected.size()));
    }
}

// The key selects the knot; the text comes from its main name in the requested language.
TEST_F(DatabaseQueries, KnotByNameKeyIsItsMainNameInTheLanguage) {
    // `name` stays the English catalogue name while `transText` holds the German main name, and
    // the picture and angle fields come from the knot's own row.
    const Knot knot = await(db.getKnotByNameKey(u"sheet_bend"_s, u"de_de"_s));
    EXPECT_EQ(knot.knotId, 4);
    EXPECT_EQ(knot.name, u"Sheet Bend"_s);
    EXPECT_EQ(knot.image, u"sheet_bend"_s);
    EXPECT_EQ(knot.abok, 100);
    EXPECT_FALSE(knot.favorite);
    EXPECT_EQ(knot.initAngle, 180);
    EXPECT_EQ(knot.zoomAngle, 0);
    EXPECT_DOUBLE_EQ(knot.zoomFactor, 1.5);
    EXPECT_EQ(knot.langCode, u"de_de"_s);
    EXPECT_EQ(knot.transText, u"Schotstek"_s);
    EXPECT_EQ(knot.sortOrder, 0);

    // Only an alternative name in German, or no such knot: no first row.
    EXPECT_NE(failureOf(db.getKnotByNameKey(u"macrame_square_knot"_s, u"de_de"_s)), QString());
    // An unknown key fails the same way as a knot that has no main name in the language.
    EXPECT_NE(failureOf(db.getKnotByNameKey(u"no_such_knot"_s, u"en_us"_s)), QString());
}

// The `setFavorite` calls are not awaited, so the test relies on the reads below running after
// these writes have been applied.
TEST_F(DatabaseQueries, FavoritesFollowSetFavorite) {
    db.setFavorite(6, true);
    db.setFavorite(10, true);
    db.setFavorite(4, true);
    // Setting knot 4 back to false must undo the earlier call; that is why "Sheet Bend" is neither
    // listed nor marked favourite below.
    db.setFavorite(4, false);

    const QList<Knot> favorites = await(db.getItemsInCategory(u"FAVORITES"_s, u"en_us"_s));
    // Knots 6 and 10 remain, listed by main name. Each returned knot must also carry `favorite`
    // set.
    EXPECT_EQ(texts(favorites), (Texts{"Bowline", "Square Knot"}));
    for (const Knot &knot : favorites)
        EXPECT_TRUE(knot.favorite);
    EXPECT_EQ(await(db.countItemsInCategory(u"FAVORITES"_s, u"en_us"_s)), 2);
    // The macramé square knot has no German main name.
    EXPECT_EQ(texts(await(db.getItemsInCategory(u"FAVORITES"_s, u"de_de"_s))), Texts{"Palstek"});
    EXPECT_EQ(await(db.countItemsInCategory(u"FAVORITES"_s, u"de_de"_s)), 1);
    EXPECT_FALSE(await(db.getKnotByNameKey(u"sheet_bend"_s, u"en_us"_s)).favorite);
}

// --- the search ---

struct SearchCase {
    // Shared by the ranked and the simple search tests: language, search text and the expected
    // names in order.
    const char *lang, *text;
    Texts expected;
};

// Each case lists every expected name in order, so a change in how the groups are ranked fails the
// test just as a missing match would.
TEST_F(DatabaseQueries, RankedSearchListsGroupsInOrder) {
    const SearchCase cases[] = {
        // ABOK prefix matches by number, not by text (2 does not start with 1).
        {"en_us", "1", {"Overhand Knot", "Figure 8 Knot", "Reef Knot", "Sheet Bend", "Clove Hitch",
                        "Figure 8 Loop", "Double Fisherman's Knot"}},
        // Equal main name, then prefix of an alternative name; compared in lower case.
        {"en_us", "BOWLINE", {"Bowline", "Bowline Knot"}},
        {"en_us", "figure 8", {"Figure 8 Knot", "Figure 8 Loop", "Figure 8 on a Bight"}},
        {"en_us", "butterfly", {"Butterfly Loop", "Alpine Butterfly Loop"}},
        {"en_us", "loop",
         {"Alpine Butterfly Loop", "Figure 8 Loop", "Butterfly Loop", "Flemish Loop", "Lineman's Loop"}},
        {"en_us", "hunter's", {"Hunter's Bend"}},
        {"fr_fr", "d'écoute", {"Nœud d'écoute"}},
        {"en_us", "c%h", {"Clove Hitch"}}, // % in the text is a wildcard
        // Knots found by their en_us names come last, by internal name: Bowline, Clove Hitch,
        // Double Fisherman's Knot, Sheet Bend.
        {"de_de", "knot",
         {"Achtknoten", "Kreuzknoten", "Schmetterlingsknoten", "Überhandknoten", // main names
          "Flachknoten", "Flämischer Knoten", "Reffknoten", "Weberknoten",       // other names
          "Palstek", "Webeleinstek", "Doppelter Spierenstich", "Schotstek"}},     // by en_us name
        {"de_de", "bend", {"Doppelter Spierenstich", "Schotstek"}},
        {"ja_ja", "bowline", {"もやい結び"}},
        // No English-name group in English: the overhand knot and the two figure of eight knots
        // would follow.
        {"en_us", "thumb", {"Thumb Knot"}},
        {"en_gb", "figure 8", {"Figure 8 Loop"}},
    };
    // The trace shows the language and the quoted text, so a failing case can be identified among
    // the many in the table.
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " \"" + c.text + "\"");
        EXPECT_EQ(texts(search(c.lang, c.text)), c.expected);
    }
}

// With empty text every name row matches, and each group keeps its own order. Knots therefore
// appear several times: "Square Knot" shows up as a main name and again among the other names.
TEST_F(DatabaseQueries, EmptySearchTextListsAbokNumbersThenMainThenOtherNames) {
    const Texts otherNames{"Becket Bend", "Bowline Knot", "Builder's Knot", "Butterfly Loop",
                           "Figure 8 on a Bight", "Flat Knot", "Flemish Knot", "Flemish Loop",
                           "Grapevine Bend", "Lineman's Loop", "Rigger's Bend", "Rosendahl Bend",
                           "Savoy Knot", "Square Knot", "Thumb Knot", "Weaver's Knot"};
    // Expected list: 8 by number, then the 12 main names, then the 16 other names, 36 entries in
    // all.
    Texts expected = kByAbokEnUs;
    expected.insert(expected.end(), kMainNamesEnUs.begin(), kMainNamesEnUs.end());
    expected.insert(expected.end(), otherNames.begin(), otherNames.end());
    EXPECT_EQ(texts(search("en_us", "")), expected);
}

// The two results have equal text; `sortOrder` shows which kind of name row matched (0 for a main
// name, 1 for another name).
TEST_F(DatabaseQueries, RankedSearchPutsExactMainNameBeforeExactAlternativeName) {
    // "Square Knot" is the macramé knot's main name and one of the reef knot's other names.
    const QList<Knot> found = search("en_us", "square knot");
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].knotId, 10);
    EXPECT_EQ(found[0].sortOrder, 0);
    EXPECT_EQ(found[1].knotId, 3);
    EXPECT_EQ(found[1].sortOrder, 1);
}

// Versions before 3.25.0 take the simple search and later ones the ranked search; the cases show
// the comparison is made on numbers, so 2.99.9 is simple and 4.0.0 is ranked.
TEST(DatabaseSearch, SqliteVersionChoosesSimpleOrRankedSearch) {
    const Texts simple{"Overhand Knot", "Thumb Knot"};
    Texts ranked = kByAbokEnUs;
    // In the ranked form "1" is matched against the numbers, and the bowline's number does not
    // start with 1, so the expected list is the numbered group without its second entry.
    ranked.erase(ranked.begin() + 1); // the bowline's number 2
    struct Case {
        const char *version;
        // A reference is enough here, because `simple` and `ranked` outlive the case array.
        const Texts &expected;
    };
    const Case cases[] = {
        {"3.24.0", simple}, {"2.99.9", simple}, {"3.25.0", ranked}, {"3.40.1", ranked}, {"4.0.0", ranked},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        // The version is fixed per database, so each case builds a fresh one; the lambda copies
        // the version text so it stays valid after the case ends.
        FreshDatabase fresh([v = q(c.version)] { return v; });
        const auto found = await(fresh.util.getItemsInCategory(u"SEARCH"_s, u"en_us"_s, u"1"_s));
        EXPECT_EQ(texts(found), c.expected);
    }
    // Without an override the library's own version decides; the build's SQLite is recent.
    FreshDatabase real;
    EXPECT_EQ(texts(await(real.util.getItemsInCategory(u"SEARCH"_s, u"en_us"_s, u"1"_s))), ranked);
}

// The simple form also matches internal names and numbers as text. This is why "hunter's" finds
// "Rigger's Bend" as well, and "1" finds "Thumb Knot".
TEST(DatabaseSearch, SimpleSearchMatchesNamesInternalNamesAndAbok) {
    const SearchCase cases[] = {
        // Ordered by internal name, then by name; the sheet bend's other names come with it.
        {"en_us", "bend", {"Grapevine Bend", "Hunter's Bend", "Rigger's Bend", "Becket Bend", "Sheet Bend",
                           "Weaver's Knot", "Rosendahl Bend", "Zeppelin Bend"}},
        {"de_de", "sheet", {"Schotstek", "Weberknoten"}},
        {"en_us", "1", {"Overhand Knot", "Thumb Knot"}},
        {"en_us", "hunter's", {"Hunter's Bend", "Rigger's Bend"}},
        {"en_us", "c%h", {"Builder's Knot", "Clove Hitch"}},
    };
    // A version below 3.25.0 forces the simple form. One database can serve every case because the
    // cases only read from it.
    FreshDatabase fresh([] { return u"3.24.0"_s; });
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " \"" + c.text + "\"");
        const auto found = await(fresh.util.getItemsInCategory(u"SEARCH"_s, q(c.lang), q(c.text)));
        EXPECT_EQ(texts(found), c.expected);
    }
}

// --- categories ---

TEST_F(DatabaseQueries, CategoriesOfAllTypesWithTheirCounts) {
    // ALL is not a stored type; it returns categories of every type in one list.
    const QList<Category> all = await(db.getCategoriesByCatType(u"ALL"_s, u"en_us"_s));
    // By sortOrder, then type, then name: BOATING and CLIMBING share sortOrder 2.
    EXPECT_EQ(codes(all), (Texts{"BASIC", "FAVORITES", "BENDS", "BOATING", "CLIMBING", "ALL", "HITCHES",
                                 "NEW", "LOOPS", "STOPPERS"}));
    // ALL counts every knot with an English main name, FAVORITES the favourites among them.
    EXPECT_EQ(counts(all), (std::vector<qint64>{6, 0, 4, 5, 6, 12, 1, 3, 3, 2}));

    // Index 2 is BENDS in the order checked just above. Its row shows the English name and
    // picture, the language and sortOrder 1.
    const Category &bends = all[2];
    EXPECT_EQ(bends.name, u"Bends"_s);
    EXPECT_EQ(bends.image, u"bends"_s);
    EXPECT_EQ(bends.type, u"TYPE"_s);
    EXPECT_EQ(bends.langCode, u"en_us"_s);
    EXPECT_EQ(bends.transText, u"Bends"_s);
    EXPECT_EQ(bends.sortOrder, 1);

    // An empty language code means en_us.
    EXPECT_EQ(await(db.getCategoriesByCatType(u"ALL"_s, QString())), all);
}

TEST_F(DatabaseQueries, CategoriesOfOneTypeInTheLanguage) {
    struct Case {
        const char *type, *lang;
        Texts codes;
        std::vector<qint64> counts;
    };
    // `codes` and `counts` are parallel: for example, in fr_fr CLIMBING is second and counts 3.
    const Case cases[] = {
        {"CATEGORY", "fr_fr", {"BASIC", "CLIMBING", "BOATING"}, {6, 3, 5}}, // "Escalade" before "Nautisme"
        {"COLLECTION", "de_de", {"FAVORITES", "ALL", "NEW"}, {0, 9, 0}},
        {"TYPE", "ja_ja", {"BENDS", "HITCHES", "LOOPS"}, {1, 1, 1}}, // STOPPERS has no Japanese name
        {"TYPE", "ko_kr", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.lang);
        const auto categories = await(db.getCategoriesByCatType(q(c.type), q(c.lang)));
        EXPECT_EQ(codes(categories), c.codes);
        EXPECT_EQ(counts(categories), c.counts);
    }
}

// Knot 2 is named in German and knot 8 is not. COLLECTION in de_de lists FAVORITES, ALL, NEW, so
// only the first count changes, from 0 to 1.
TEST_F(DatabaseQueries, FavoritesCategoryCountsFavorites) {
    db.setFavorite(2, true);
    db.setFavorite(8, true); // no German name
    const auto collections = await(db.getCategoriesByCatType(u"COLLECTION"_s, u"de_de"_s));
    EXPECT_EQ(counts(collections), (std::vector<qint64>{1, 9, 0}));
}

// Only categories that have a name in the language are counted, and an unknown type gives 0 rather
// than a failure.
TEST_F(DatabaseQueries, CountCategoryByTypeCountsNamedCategories) {
    struct Case {
        const char *type, *lang;
        qint64 expected;
    };
    const Case cases[] = {
        {"TYPE", "en_us", 4},       {"TYPE", "ja_ja", 3}, {"CATEGORY", "de_de", 3},
        {"COLLECTION", "fr_fr", 3}, {"TYPE", "ko_kr", 0}, {"NO_SUCH_TYPE", "en_us", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.lang);
        EXPECT_EQ(await(db.countCategoryByType(q(c.type), q(c.lang))), c.expected);
    }
}

// Types come in a fixed order rather than by name, each with its label in the language; a language
// with no labels gives an empty list, not a failure.
TEST_F(DatabaseQueries, CategoryTypesInTheirOrder) {
    const QList<CategoryType> types = await(db.getCategoryTypes(u"de_de"_s));
    ASSERT_EQ(types.size(), 3);
    EXPECT_EQ(types[0].objId, u"CATEGORY"_s);
    EXPECT_EQ(types[0].transText, u"Kategorien"_s);
    EXPECT_EQ(types[1].objId, u"TYPE"_s);
    EXPECT_EQ(types[1].transText, u"Typen"_s);
    EXPECT_EQ(types[2].objId, u"COLLECTION"_s);
    EXPECT_EQ(types[2].transText, u"Sammlungen"_s);
    EXPECT_TRUE(await(db.getCategoryTypes(u"ko_kr"_s)).isEmpty());
}

// --- settings and languages ---

TEST_F(DatabaseQueries, AllSettingsByName) {
    // The whole map is compared, so an added or renamed setting fails the test. "language" is
    // stored as an empty string.
    const SettingsMap expected{
        {u"continuous_loop"_s, u"false"_s},
        {u"disable_screen_timeout"_s, u"false"_s},
        {u"displaymode"_s, u"SYSTEM"_s},
        {u"language"_s, u""_s},
        {u"left_handed"_s, u"false"_s},
        {u"pause_after_step"_s, u"false"_s},
        {u"repeat_delay"_s, u"2.0"_s},
        {u"sensitivity"_s, u"10.0"_s},
        {u"speedfactor"_s, u"0.50"_s},
        {u"tabbar_count"_s, u"false"_s},
    };
    EXPECT_EQ(await(db.getAllSettings()), expected);
}

TEST_F(DatabaseQueries, GetSettingReadsItsRowOrFails) {
    // A known name returns its stored row; an unknown one fails instead of returning an empty
    // value.
    EXPECT_EQ(await(db.getSetting(u"speedfactor"_s)), Setting(u"speedfactor"_s, u"0.50"_s));
    EXPECT_NE(failureOf(db.getSetting(u"no_such_setting"_s)), QString());
}

// `saveSetting` yields the setting as stored. The full read afterwards shows that only this row
// changed and that no row was added (still 10).
TEST_F(DatabaseQueries, SaveSettingUpdatesAndReadsBack) {
    const Setting saved = await(db.saveSetting(Setting(u"displaymode"_s, u"DARK"_s)));
    EXPECT_EQ(saved, Setting(u"displaymode"_s, u"DARK"_s));

    const SettingsMap settings = await(db.getAllSettings());
    EXPECT_EQ(settings.value(u"displaymode"_s), u"DARK"_s);
    EXPECT_EQ(settings.value(u"speedfactor"_s), u"0.50"_s);
    EXPECT_EQ(settings.size(), 10);
}

// Saving only updates existing rows. A name with no row makes the future fail, and the map stays
// at 10 entries.
TEST_F(DatabaseQueries, SaveSettingWithoutRowInsertsNothingAndFails) {
    EXPECT_NE(failureOf(db.saveSetting(Setting(u"no_such_setting"_s, u"1"_s))), QString());
    const SettingsMap settings = await(db.getAllSettings());
    EXPECT_FALSE(settings.contains(u"no_such_setting"_s));
    EXPECT_EQ(settings.size(), 10);
}

// Listed by code; index 3 is de_de in that order, which is why `languages[3]` is checked against
// "Deutsch".
TEST_F(DatabaseQueries, LanguagesByCode) {
    const QList<Language> languages = await(db.getLanguages());
    Texts codes;
    for (const Language &language : languages)
        codes.push_back(language.code.toStdString());
    EXPECT_EQ(codes, (Texts{"ar_ar", "cs_cz", "da_da", "de_de", "el_gr", "en_gb", "en_us", "es_es",
                            "fi_fi", "fr_fr", "he_il", "it_it", "ja_ja", "ko_kr", "nl_nl", "no_no",
                            "pl_pl", "pt_br", "pt_pt", "ru_ru", "sv_sv", "tr_tr", "zh_cn", "zh_tw"}));
    EXPECT_EQ(languages[0].name, q("العربية"));
    EXPECT_EQ(languages[3].name, u"Deutsch"_s);
}

// --- review-prompt counters ---

TEST_F(DatabaseQueries, CounterUpdatesChangeOneColumnAndReadBack) {
    // The fresh fixture row: both counters are 0 and the date is null, not just empty.
    const ReviewRequest pristine = await(db.getReviewRequest());
    EXPECT_EQ(pristine.reviewRequestCount, 0);
    EXPECT_TRUE(pristine.lastReviewRequestDate.isNull());
    EXPECT_EQ(pristine.knotsViewedCount, 0);

    // Each save yields the whole row read back, so the values written by earlier saves must still
    // be present.
    EXPECT_EQ(await(db.saveKnotsViewedCount(7)).knotsViewedCount, 7);
    const ReviewRequest requested = await(db.saveReviewRequestCount(2));
    EXPECT_EQ(requested.reviewRequestCount, 2);
    EXPECT_EQ(requested.knotsViewedCount, 7);
    const ReviewRequest dated = await(db.saveLastReviewRequestDate(u"2024-05-01 10:11:12.345"_s));
    EXPECT_EQ(dated.lastReviewRequestDate, u"2024-05-01 10:11:12.345"_s);
    EXPECT_EQ(dated.reviewRequestCount, 2);
    EXPECT_EQ(dated.knotsViewedCount, 7);
    // None of the three saves may change `appOpenedCount`.
    EXPECT_EQ(dated.appOpenedCount, pristine.appOpenedCount);
    // A plain read must return exactly what the last save yielded.
    EXPECT_EQ(await(db.getReviewRequest()), dated);
}

TEST_F(DatabaseQueries, CountersFailWithoutTheirRow) {
    // Removes the single counter row behind `util`'s back, a state the app itself never writes.
    fresh.sideConnection().execute(u"delete from review_request"_s);
    // With the row gone, every read and save fails instead of creating a new row.
    EXPECT_NE(failureOf(db.getReviewRequest()), QString());
    EXPECT_NE(failureOf(db.saveKnotsViewedCount(1)), QString());
    EXPECT_NE(failureOf(db.saveReviewRequestCount(1)), QString());
    EXPECT_NE(failureOf(db.saveLastReviewRequestDate(u"2024-05-01 10:11:12.345"_s)), QString());
}

} // namespace
