// The catalogue generator over the small source catalogue in tests/fixtures/content (two knots;
// en_us, de_de, en_gb with database texts, pt_br with its name only): the app's own queries and
// data service read what it writes, a failed run leaves the previous assets in place, and a
// broken source is reported with its file and key.
//
// de_de lists SETTINGS as ["Einstellungen", "Optionen"]: the first wording is the one shown
// although it is the longer. The overhand knot has an alternative English name, Thumb Knot.

#include "catalogue/content_reader.h"
#include "catalogue/database_writer.h"
#include "catalogue/source_json.h"
#include "catalogue/text_asset_writer.h"

#include "dao/database_util.h"
#include "dao/sqlite_connection.h"
#include "service/database_service.h"
#include "support/test_support.h"
#include "util/asset_bundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corvella;
using namespace corvella::catalogue;
using namespace Qt::StringLiterals;
using corvella::test::await;

namespace {

using Texts = std::vector<std::string>;

QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

QString fixtureContent() {
    return test::fixturePath(u"content"_s);
}

/// Generates the fixture catalogue's database and text assets under `root`.
void generate(const QString &contentDir, const QString &root) {
    const ContentSources content = readContent(contentDir);
    writeTextAssets(content, root);
    writeDatabase(content, QStringLiteral(CORVELLA_SCHEMA_SQL), root + u"/assets/knots.db"_s);
}

/// A copy of the fixture sources that a test may break.
struct ContentCopy {
    QTemporaryDir dir;

    ContentCopy() {
        for (const QString &sub : {u""_s, u"/languages"_s, u"/knots"_s}) {
            QDir().mkpath(dir.path() + sub);
            for (const QString &name : QDir(fixtureContent() + sub).entryList({u"*.json"_s}, QDir::Files))
                QFile::copy(fixtureContent() + sub + u'/' + name, dir.path() + sub + u'/' + name);
        }
    }

    /// Replaces the first `from` in `file` by `to`; fails the test when `from` is not there.
    void edit(const QString &file, const QString &from, const QString &to) {
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        const qsizetype at = text.indexOf(from);
        ASSERT_GE(at, 0) << from.toStdString();
        text.replace(at, from.size(), to);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
};

/// The generated fixture assets with a working database made from them, as the app makes it.
class GeneratedCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets = new QTemporaryDir;
        generate(fixtureContent(), assets->path());
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    static inline QTemporaryDir *assets = nullptr;
    QTemporaryDir data;
    DatabaseUtil db{DatabaseUtil::Options{.databaseDirectory = [path = data.path()] { return path; },
                                          .assetRoot = assets->path(),
                                          .sqliteVersion = {},
                                          .afterStep = {}}};
};

Texts names(const QList<Knot> &knots) {
    Texts result;
    for (const Knot &knot : knots)
        result.push_back(knot.transText.toStdString());
    return result;
}

TEST_F(GeneratedCatalogue, TheAppsQueriesFindTheRowsTheyNeed) {
    // Labels: a list of wordings shows its first one.
    EXPECT_EQ(await(db.getTranslation(u"SETTINGS"_s, u"de_de"_s)).transText, u"Einstellungen"_s);
    EXPECT_EQ(await(db.getTranslation(u"SEARCH"_s, u"en_gb"_s)).transText, u"Search"_s);

    // Category types in their order; category names stored under their own type.
    Texts types;
    for (const CategoryType &type : await(db.getCategoryTypes(u"de_de"_s)))
        types.push_back((type.objId + u'=' + type.transText).toStdString());
    EXPECT_EQ(types, (Texts{"CATEGORY=Kategorien", "TYPE=Typen", "COLLECTION=Sammlungen"}));
    const QList<Category> collections = await(db.getCategoriesByCatType(u"COLLECTION"_s, u"en_gb"_s));
    ASSERT_EQ(collections.size(), 2);
    EXPECT_EQ(collections[0].transText, u"Favourites"_s);
    EXPECT_EQ(collections[1].count, 2); // ALL counts every knot with a main name
    EXPECT_EQ(await(db.countCategoryByType(u"TYPE"_s, u"de_de"_s)), 1);

    // Knots: main names in lists, alternative names found by the search, category membership.
    EXPECT_EQ(names(await(db.getItemsInCategory(u"ALL"_s, u"de_de"_s))),
              (Texts{"Palstek", "Überhandknoten"}));
    EXPECT_EQ(names(await(db.getItemsInCategory(u"LOOPS"_s, u"en_us"_s))), (Texts{"Bowline"}));
    EXPECT_EQ(names(await(db.getItemsInCategory(u"SEARCH"_s, u"en_us"_s, u"thumb"_s))),
              (Texts{"Thumb Knot"}));
    const Knot bowline = await(db.getKnotByNameKey(u"bowline"_s, u"de_de"_s));
    EXPECT_EQ(bowline.knotId, 2);
    EXPECT_EQ(bowline.abok, 0);
    EXPECT_EQ(bowline.initAngle, 90);
    EXPECT_EQ(bowline.zoomAngle, 45);
    EXPECT_DOUBLE_EQ(bowline.zoomFactor, 1.5);
    EXPECT_FALSE(bowline.favorite);

    // Settings with their defaults and every language under its own name, pt_br included.
    const SettingsMap settings = await(db.getAllSettings());
    EXPECT_EQ(settings.size(), 10);
    EXPECT_EQ(settings.value(u"speedfactor"_s), u"0.50"_s);
    Texts languages;
    for (const Language &language : await(db.getLanguages()))
        languages.push_back(language.code.toStdString());
    EXPECT_EQ(languages, (Texts{"de_de", "en_gb", "en_us", "pt_br"}));
}

TEST_F(GeneratedCatalogue, PristineFileHasOneVersionAndOneReviewRowWithoutDates) {
    SqliteConnection pristine(assets->filePath(u"assets/knots.db"_s), SqliteConnection::Mode::ReadOnly);
    const auto version = pristine.query(u"select * from version"_s);
    ASSERT_EQ(version.size(), 1);
    EXPECT_EQ(version[0].value(u"versionNumber"_s), QVariant(u"9.6.5"_s));
    EXPECT_TRUE(version[0].value(u"firstInstallDate"_s).isNull());
    EXPECT_TRUE(version[0].value(u"versionInstallDate"_s).isNull());
    const auto review = pristine.query(u"select * from review_request"_s);
    ASSERT_EQ(review.size(), 1);
    EXPECT_EQ(review[0].value(u"appOpenedCount"_s), QVariant(qint64(0)));
    // The collections the app selects by their own queries have no member rows.
    EXPECT_TRUE(
        pristine.query(u"select * from knot_category_rel where categoryCode in ('ALL', 'FAVORITES')"_s)
            .isEmpty());
    // A first start of the app accepts the file as current.
    EXPECT_EQ(await(db.getDatabaseVersion()), u"9.6.5"_s);
}

TEST_F(GeneratedCatalogue, TheDataServiceReadsTheTextAssets) {
    AssetBundle bundle(assets->path());
    DatabaseService service(db, bundle);

    const auto german = await(service.getKnotDetailData(u"bowline"_s, u"de_de"_s));
    EXPECT_EQ(german->data().title, u"Palstek"_s);
    EXPECT_EQ(german->data().typeLabel(), u"Schlaufe"_s);
    EXPECT_TRUE(german->data().warning().startsWith(u"Prüfe"_s));
    EXPECT_EQ(german->data().englishNames, QStringList{u"Bowline"_s});

    const auto british = await(service.getKnotDetailData(u"overhand_knot"_s, u"en_gb"_s));
    EXPECT_EQ(british->data().langCode(), u"en_us"_s);
    EXPECT_EQ(british->data().strength, u"Weak."_s);
    EXPECT_EQ(british->data().related, QStringList{u"bowline"_s});

    EXPECT_EQ(await(service.getEula(u"en_gb"_s)).p7, u"Seven"_s);
    const QList<GlossaryItem> glossary = await(service.getGlossary(u"de_de"_s));
    ASSERT_EQ(glossary.size(), 2);
    EXPECT_EQ(glossary[0].image, u"bowline"_s);
}

TEST(CatalogueBuild, AFailedRunLeavesThePreviousAssets) {
    ContentCopy content;
    QTemporaryDir out;
    generate(content.dir.path(), out.path());
    content.edit(u"knots/bowline.json"_s, u"\"knotId\": 2"_s, u"\"knotId\": \"2\""_s);
    EXPECT_THROW(generate(content.dir.path(), out.path()), SourceError);
    EXPECT_TRUE(QFile::exists(out.filePath(u"assets/knots.db"_s)));
    EXPECT_TRUE(QFile::exists(out.filePath(u"assets/json/knotData/en_us/bowline.json"_s)));
    EXPECT_FALSE(QFile::exists(out.filePath(u"assets/knots.db.tmp"_s)));
}

TEST(CatalogueBuild, RemovedKnotsLeaveNoTextAssetsBehind) {
    ContentCopy content;
    QTemporaryDir out;
    generate(content.dir.path(), out.path());
    content.edit(u"knots/overhand_knot.json"_s, u"\"related\": [\"bowline\"]"_s, u"\"related\": []"_s);
    ASSERT_TRUE(QFile::remove(content.dir.filePath(u"knots/bowline.json"_s)));
    generate(content.dir.path(), out.path());
    EXPECT_FALSE(QFile::exists(out.filePath(u"assets/json/knotData/de_de/bowline.json"_s)));
    EXPECT_TRUE(QFile::exists(out.filePath(u"assets/json/knotData/de_de/overhand_knot.json"_s)));
}

// Each broken source stops the build with a message naming the file and the key at fault.
TEST(CatalogueBuild, SourceErrorsNameFileAndKey) {
    struct Case {
        const char *file, *from, *to, *message;
    };
    const Case cases[] = {
        {"knots/bowline.json", "\"strength\": \"\"", "\"strengh\": \"\"",
         "knots/bowline.json: description.strength: missing"},
        {"knots/bowline.json", "\"related\": [\"overhand_knot\"]", "\"related\": [7]",
         "knots/bowline.json: description.related[0]: expected text, found number"},
        {"knots/bowline.json", "\"BASIC\", \"LOOPS\"", "\"BASIC\", \"KNOTS\"",
         "knots/bowline.json: categories[1]: KNOTS is not a category of catalogue.json"},
        {"knots/bowline.json", "\"BASIC\", \"LOOPS\"", "\"BASIC\", \"ALL\"",
         "knots/bowline.json: categories[1]: ALL is selected by its own query"},
        {"knots/overhand_knot.json", "\"knotId\": 1", "\"knotId\": 2", "knotId: 2 is also the knotId of"},
        {"knots/overhand_knot.json", "\"abok\": \"514\"", "\"abok\": \"515\"",
         "knots/overhand_knot.json: description.abok: must be \"514\""},
        {"knots/bowline.json", "\"de_de\": {", "\"de_DE\": {",
         "knots/bowline.json: texts.de_DE: not a language of catalogue.json"},
        {"knots/bowline.json", "\"en_gb\": { \"names\": [\"Bowline\"] }",
         "\"pt_br\": { \"names\": [\"Lais de guia\"] }", "knots/bowline.json: texts.pt_br: never read"},
        {"knots/bowline.json", "\"en_us\": { \"names\": [\"Bowline\"] }",
         "\"en_us\": { \"names\": [\"Bowline\"], \"title\": \"Bowline\", \"usage\": \"\", \"synonyms\": [] }",
         "knots/bowline.json: texts.en_us.title: never read"},
        {"knots/bowline.json", "\"knotId\": 2,", "\"knotId\": 2, \"colour\": \"red\",",
         "knots/bowline.json: colour: unknown key"},
        {"languages/en_gb.json", "\"name\": \"English (UK)\",",
         "\"name\": \"English (UK)\", \"warning\": \"Mind!\",", "languages/en_gb.json: warning: never read"},
        {"languages/de_de.json", "\"SEARCH\": \"Suchen\"", "\"SEARCH\": []",
         "languages/de_de.json: labels.SEARCH: expected text or a non-empty array of texts"},
        {"languages/de_de.json", "\"BASIC\": \"Grundknoten\"", "\"BASICS\": \"Grundknoten\"",
         "languages/de_de.json: categories.BASICS: not a category of catalogue.json"},
        {"languages/de_de.json", "\"p7\": \"Sieben\"", "\"p8\": \"Acht\"",
         "languages/de_de.json: eula.p8: not one of"},
        {"knots/bowline.json", "\"steps\": [\"Lege ein kleines Auge.\", ", "\"steps\": [",
         "knots/bowline.json: texts.de_de.steps: 2 captions for 3 English steps"},
        {"knots/overhand_knot.json", "\"related\": [\"bowline\"],",
         "\"related\": [\"bowline\"], \"lookalikes\": [{\"knot\": \"bowline\", \"tell\": \"x\"}],",
         "knots/overhand_knot.json: description.related: bowline is a look-alike; list it there only"},
        {"languages/de_de.json", "{ \"key\": \"loop\"", "{ \"key\": \"bight\"",
         "languages/de_de.json: glossary[1].key: bight is used by two terms"},
        {"languages/de_de.json", "\"see\": \"\"", "\"see\": null",
         "languages/de_de.json: glossary[0].see: expected text, found null"},
        {"catalogue.json", "\"type\": \"TYPE\"", "\"type\": \"KIND\"",
         "catalogue.json: categories[1].type: KIND is not one of categoryTypes"},
        {"catalogue.json", "\"pt_br\"]", "\"pt_br\", \"fr_fr\"]", "languages/fr_fr.json: cannot read"},
        {"catalogue.json", ", \"pt_br\"]", "]", "languages/pt_br.json: its code is not listed"},
        {"knots/bowline.json", "\"knotId\": 2,", "\"knotId\": 2,,",
         "knots/bowline.json: not valid JSON at byte"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        ContentCopy content;
        content.edit(q(c.file), q(c.from), q(c.to));
        try {
            readContent(content.dir.path());
            ADD_FAILURE() << "no error";
        } catch (const SourceError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
