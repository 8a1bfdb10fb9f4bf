// The descriptive text elements in a real window over the fixture database: each shows
// nothing until its label has arrived, and a section with nothing to show is hidden (so the
// column that holds it gives it no room).

#include "dao/database_util.h"
#include "service/database_service.h"
#include "service/image_service.h"
#include "service/theme_service.h"
#include "service_locator.h"
#include "support/adversarial_markup.h"
#include "support/test_support.h"
#include "util/text_util.h"
#include "widget/translated_text.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

/// The services the elements look up, over a working copy of the fixture database. Made once:
/// the registry lives as long as the process.
void registerServices() {
    // The lambda runs only on the first call, and every later fixture setup just reads the stored
    // flag. The services are therefore registered once for the whole process.
    static const bool done = [] {
        // The directory is static so its path stays valid for as long as the static database,
        // which is given a function that asks for that path each time.
        static QTemporaryDir dir;
        // The database works over a copy in the temporary directory, built from the fixture
        // assets. The SQLite version and the per-step hook are left empty.
        static DatabaseUtil db(DatabaseUtil::Options{.databaseDirectory = [] { return dir.path(); },
                                                     .assetRoot = test::fixtureAssetRoot(),
                                                     .sqliteVersion = {},
                                                     .afterStep = {}});
        // The bundle is static, like the directory and the database, so it lives for the rest of
        // the process alongside the services built from it.
        static AssetBundle assets(test::fixtureAssetRoot());
        locator().registerInstance(std::make_shared<DatabaseService>(db, assets));
        locator().registerInstance(std::make_shared<ThemeService>());
        // Awaiting blocks until the image maps are loaded, and the value the load yields is what
        // gets registered.
        auto images = test::await(std::make_shared<ImageService>(assets)->initImageMaps());
        locator().registerInstance(images);
        return true;
    }();
    (void)done;
}

// Each test gets a fresh engine and a 375 x 812 window. Items built by make are kept in owned, so
// they are deleted when the fixture goes.
class DescriptiveText : public testing::Test {
protected:
    void SetUp() override {
        registerServices();
        // With this import path, "import Corvella" in the generated QML can be resolved from the
        // resources.
        engine.addImportPath(u"qrc:/"_s);
        window.resize(375, 812);
        window.show();
        // Waiting for the window to be exposed lets items lay out and render before the checks. If
        // it never appears, the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// Builds `element` (one element with the given properties) 375 wide.
    QQuickItem *make(const QString &element) {
        // The element is wrapped in a 375-wide Item, so it becomes the wrapper's only child item.
        QQmlComponent component(&engine);
        component.setData(
            (u"import QtQuick\nimport Corvella\nItem { width: 375\n"_s + element + u"\n}"_s).toUtf8(),
            QUrl(u"qrc:/test.qml"_s));
        // create gives null when the QML does not compile, and the error text then goes into the
        // failure message.
        auto *root = qobject_cast<QQuickItem *>(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root)
            return nullptr;
        root->setParentItem(window.contentItem());
        // owned takes the wrapper, so the wrapper and the element under it are deleted with the
        // fixture.
        owned.emplace_back(root);
        // value(0) gives null when the wrapper has no child, so callers must check for null.
        QQuickItem *made = root->childItems().value(0);
        if (made)
            made->setWidth(root->width()); // as the knot's section column gives its sections
        return made;
    }

    /// Waits until every label lookup below the window has had its answer.
    void settle() {
        // This polls until no enabled label lookup is still pending. Disabled states are skipped
        // because they are never looked up, and they stay Pending, which would otherwise make this
        // wait until the timeout.
        test::waitUntil([&] {
            for (const auto &root : owned)
                for (auto *state : root->findChildren<TranslatedTextState *>())
                    if (state->enabled() && state->label()->status() == AsyncValue::Status::Pending)
                        return false;
            return true;
        });
        // Frames, so that the columns lay out the rows that appeared.
        for (int frame = 0; frame < 3; ++frame) {
            // Each of the three rounds asks for a frame and then spins the event loop for 30 ms.
            window.requestUpdate();
            test::waitUntil([] { return false; }, 30);
        }
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::vector<std::unique_ptr<QQuickItem>> owned;
};

// A section counts as shown only if it is visible and has height, because a hidden section must
// take no room in its column.
bool shown(QQuickItem *item) {
    return item->isVisible() && item->height() > 0;
}

} // namespace

// A known key shows the German label. An unknown key leaves the element invisible with empty text.
TEST_F(DescriptiveText, TranslatedTextShowsTheLabelOrNothing) {
    QQuickItem *search = make(u"TranslatedText { labelKey: \"SEARCH\"; langCode: \"de_de\" }"_s);
    QQuickItem *missing = make(u"TranslatedText { labelKey: \"NO_SUCH_LABEL\"; langCode: \"de_de\" }"_s);
    settle();
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->property("text").toString(), u"Suchen"_s);
    EXPECT_FALSE(missing->isVisible());
    EXPECT_EQ(missing->property("text").toString(), QString());
}

// The check is table-driven: each case pairs QML for one element with whether it should take room
// once its label has settled.
TEST_F(DescriptiveText, SectionsWithNothingToShowTakeNoRoom) {
    struct Case {
        const char *what;
        QString element;
        bool visible;
    };
    const Case cases[] = {
        {"a description",
         u"DescriptionText { labelKey: \"USAGE\"; langCode: \"en_us\"; description: \"<p>Mooring</p>\" }"_s,
         true},
        {"an empty description",
         u"DescriptionText { labelKey: \"HISTORY\"; langCode: \"en_us\"; description: \"\" }"_s, false},
        {"a label the language lacks",
         u"DescriptionText { labelKey: \"USAGE\"; langCode: \"ja_ja\"; description: \"x\" }"_s, false},
        {"a warning to show",
         u"WarningText { langCode: \"de_de\"; warning: \"Nie allein\"; showWarning: true }"_s, true},
        {"a warning not to show",
         u"WarningText { langCode: \"de_de\"; warning: \"Nie allein\"; showWarning: false }"_s, false},
        {"no warning text", u"WarningText { langCode: \"de_de\"; warning: \"\"; showWarning: true }"_s,
         false},
        {"other names",
         u"BulletedList { labelKey: \"AKA\"; langCode: \"en_us\"; items: [\"Bowline Knot\"] }"_s, true},
        {"no other names", u"BulletedList { labelKey: \"AKA\"; langCode: \"en_us\"; items: [] }"_s, false},
        {"English names in German",
         u"BulletedList { labelKey: \"ENGLISH_NAMES\"; langCode: \"de_de\"; items: [\"Bowline\"] }"_s, true},
        {"English names in English",
         u"BulletedList { labelKey: \"ENGLISH_NAMES\"; langCode: \"en_gb\"; items: [\"Bowline\"] }"_s, false},
        {"no related knots", u"RelatedList { langCode: \"en_us\"; knots: [] }"_s, false},
    };
    // The items are kept in case order, and the checks below reach them by index: 0 is the
    // description and 9 is English names in English.
    std::vector<QQuickItem *> items;
    for (const Case &c : cases)
        items.push_back(make(c.element));
    settle();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The case name goes into any failure message raised inside this loop pass.
        SCOPED_TRACE(cases[i].what);
        ASSERT_NE(items[i], nullptr);
        EXPECT_EQ(shown(items[i]), cases[i].visible);
    }
    // English names in English are not even looked up.
    EXPECT_EQ(items[9]->findChild<TranslatedTextState *>()->label()->status(), AsyncValue::Status::Pending);
    // The description's text starts from the USAGE label, so its English form must appear in the
    // text.
    EXPECT_THAT(items[0]->property("text").toString().toStdString(), testing::HasSubstr("Uses: "));
}

TEST_F(DescriptiveText, RelatedKnotsAreTilesSizedByTheScreen) {
    DatabaseService &db = locator().lookup<DatabaseService>();
    // The test takes the first five basic knots in English. The ASSERT stops the test if the
    // fixture holds fewer than five.
    const QList<Knot> knots = test::await(db.getItemsInCategory(u"BASIC"_s, u"en_us"_s)).mid(0, 5);
    ASSERT_EQ(knots.size(), 5);
    QQuickItem *related = make(u"RelatedList { langCode: \"en_us\" }"_s);
    QVariantList list;
    for (const Knot &k : knots)
        list << QVariant::fromValue(k);
    related->setProperty("knots", list);
    settle();
    ASSERT_TRUE(shown(related));
    EXPECT_EQ(related->property("tileSize").toInt(), 91); // floor((375 - 100) / 3)
    QList<QQuickItem *> tiles;
    // This walks every descendant, not just direct children, because the delegates sit below
    // layout items inside the list.
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->inherits("QQuickItemDelegate"))
                tiles << child;
            collect(child);
        }
    };
    collect(related);
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_EQ(tiles[0]->width(), 91);
    // Tiles of 91 in 375: four to a line, the fifth wraps.
    EXPECT_EQ(tiles[3]->mapToScene({}).y(), tiles[0]->mapToScene({}).y());
    EXPECT_GT(tiles[4]->mapToScene({}).y(), tiles[0]->mapToScene({}).y());
}

// Texts that once aborted the app or froze its window for over a minute: each section shows
// them, inside the width, a word longer than the line broken across lines.
TEST_F(DescriptiveText, HostileTextsAreShownInsideTheWidth) {
    // The same long word is used for the usage, the warning and the other names.
    const QString word = QString::fromLatin1(test::longWord());
    struct Case {
        const char *what;
        QString element;
        const char *property;
        QVariant value;
    };
    const Case cases[] = {
        {"the bytes that aborted a parser", u"DescriptionText { labelKey: \"USAGE\"; langCode: \"en_us\" }"_s,
         "description", QString::fromLatin1(test::kTableSvgCdata)},
        {"a 1 MiB word as usage", u"DescriptionText { labelKey: \"USAGE\"; langCode: \"en_us\" }"_s,
         "description", word},
        {"a 1 MiB word as warning", u"WarningText { langCode: \"de_de\"; showWarning: true }"_s, "warning",
         word},
        {"a 1 MiB word as another name", u"BulletedList { labelKey: \"AKA\"; langCode: \"en_us\" }"_s,
         "items", QStringList{word}},
    };
    std::vector<QQuickItem *> items;
    for (const Case &c : cases) {
        items.push_back(make(c.element));
        // The ASSERT comes before setProperty, so a failed make stops the test instead of writing
        // to a null item.
        ASSERT_NE(items.back(), nullptr);
        // The hostile value is set from C++ after creation, not written into the QML source.
        items.back()->setProperty(c.property, c.value);
    }
    settle();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(shown(items[i]));
        // The text that holds the word: the section itself, or a list's row.
        QQuickItem *text = items[i];
        // The walk keeps the last descendant whose text starts with "www". If none matches, the
        // section item itself is checked.
        std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->property("text").toString().startsWith(u"www"_s))
                    text = child;
                find(child);
            }
        };
        find(items[i]);
        // A content width no wider than the item shows the word was broken across lines instead of
        // running past the width.
        EXPECT_LE(text->property("contentWidth").toReal(), text->width());
        // The shown text is at most twice the display limit long, however long the value given
        // was.
        EXPECT_LE(text->property("text").toString().size(), 2 * TextUtil::kMaxDisplayLength);
    }
}
