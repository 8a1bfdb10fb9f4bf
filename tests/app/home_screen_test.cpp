// The home screen of the real app over the fixture catalogue: the first start takes the
// device's language, then the screen follows the settings it is rebuilt from: tab counts,
// a right-to-left language and the dark display mode, on every screen that is open.

#include "model/category.h"
#include "support/running_app.h"
#include "widget/texture_image.h"

#include <QQuickItemGrabResult>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

// The device speaks German; set before the application object first reads the locale.
const bool germanDevice = [] {
    qputenv("LC_ALL", "de_DE.UTF-8");
    return true;
}();

/// The tab buttons of the home screen, in tab order.
QList<QQuickItem *> tabButtons(test::RunningApp &app) {
    QList<QQuickItem *> buttons;
    for (QQuickItem *item : test::RunningApp::descendants(app.item(u"homeTabs"_s)))
        if (item->inherits("QQuickTabButton"))
            buttons << item;
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return buttons;
}

QStringList captions(test::RunningApp &app) {
    QStringList texts;
    for (QQuickItem *tab : tabButtons(app))
        texts << tab->property("text").toString();
    return texts;
}

bool captionsBecome(test::RunningApp &app, const QStringList &expected) {
    const bool matched = test::waitUntil([&] { return captions(app) == expected; });
    if (!matched)
        ADD_FAILURE() << "captions are [" << captions(app).join(u", "_s).toStdString() << "]";
    return matched;
}

QColor colourAt(test::RunningApp &app, QPoint at) {
    return app.window->grabWindow().pixelColor(at);
}

template <class T> T *firstBelow(QQuickItem *root) {
    for (QQuickItem *child : root->childItems()) {
        if (auto *found = qobject_cast<T *>(child))
            return found;
        if (T *found = firstBelow<T>(child))
            return found;
    }
    return nullptr;
}

} // namespace

TEST(HomeScreen, FollowsTheDeviceLanguageAndEveryRebuildOfTheRoot) {
    ASSERT_TRUE(germanDevice);
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    QQuickItem *home = app.item(u"homePage"_s);
    ASSERT_TRUE(home->property("ready").toBool()) << "the home screen shows its error view";

    // The first start resolved the device locale and stored it; captions only, no counts.
    EXPECT_EQ(app.state->langCode(), u"de_de"_s);
    captionsBecome(app, {u"Kategorien"_s, u"Typen"_s, u"Favoriten"_s, u"Alle Knoten"_s, u"Neue Knoten"_s});

    // Counts switched on while the fourth tab is selected: each caption gains its count and
    // the selection survives the rebuild.
    QQuickItem *tabs = app.item(u"homeTabs"_s);
    tabs->setProperty("currentIndex", 3);
    ASSERT_TRUE(app.saveSetting(u"tabbar_count"_s, u"true"_s));
    captionsBecome(app, {u"Kategorien (3)"_s, u"Typen (4)"_s, u"Favoriten (0)"_s, u"Alle Knoten (9)"_s,
                         u"Neue Knoten (0)"_s});
    EXPECT_EQ(tabs->property("currentIndex").toInt(), 3);

    // Hebrew: new captions, the same tab selected, and the whole screen mirrored.
    tabs->setProperty("currentIndex", 1);
    QQuickItem *pages = app.item(u"homePages"_s);
    ASSERT_TRUE(test::waitUntil([&] { return pages->property("currentIndex").toInt() == 1; }));
    locator().lookup<SettingsService>().saveLanguage(u"he_il"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"he_il"_s));
    captionsBecome(
        app, {u"קטגוריות (3)"_s, u"סוגים (4)"_s, u"מועדפים (0)"_s, u"כל הקשרים (0)"_s, u"קשרים חדשים (0)"_s});
    // Turned to landscape and back, right to left, the selection stays too.
    for (const QSize size : {QSize(915, 412), QSize(412, 915)}) {
        app.window->resize(size);
        test::waitUntil([] { return false; }, 300); // the layout settles
        EXPECT_EQ(tabs->property("currentIndex").toInt(), 1) << size.width();
        EXPECT_EQ(pages->property("currentIndex").toInt(), 1) << size.width();
    }
    tabs->setProperty("currentIndex", 0);
    const qreal width = app.window->width();
    QQuickItem *menuButton = test::RunningApp::itemsBelow(home, u"titleBarLeading"_s).value(0);
    ASSERT_NE(menuButton, nullptr);
    // Positions settle with the next layout pass.
    EXPECT_TRUE(test::waitUntil([&] { return menuButton->mapToScene({}).x() > width / 2; }))
        << "the drawer button stands at the right";
    EXPECT_LT(app.item(u"searchButton"_s)->mapToScene({}).x(), width / 2) << "the search button at the left";
    EXPECT_EQ(home->findChild<QObject *>(u"appDrawer"_s)->property("edge").toInt(), int(Qt::RightEdge));
    QQuickItem *firstTab = tabButtons(app).value(0);
    ASSERT_NE(firstTab, nullptr);
    EXPECT_TRUE(test::waitUntil([&] {
        return qAbs(firstTab->mapToScene({firstTab->width(), 0}).x() - width) < 1;
    })) << "the first tab ends at "
        << firstTab->mapToScene({firstTab->width(), 0}).x() << ", not at the right edge";
    QQuickItem *row = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        for (QQuickItem *candidate : app.items(u"categoryRow"_s))
            if (app.onScreen(candidate))
                row = candidate;
        return row != nullptr;
    }));
    EXPECT_GT(firstBelow<TextureImage>(row)->mapToScene({}).x(), width / 2) << "the icon stands at the right";

    // The dark display mode turns the open list screen dark, and the home screen under it.
    const QPoint body(int(width / 2), app.window->height() - 20);
    const QString rowTitle = row->property("title").toString();
    app.click(row);
    ASSERT_TRUE(test::waitUntil([&] { return app.currentPage()->objectName() == u"knotListPage"_s; }));
    EXPECT_EQ(app.currentPage()->property("category").value<Category>().transText, rowTitle);
    EXPECT_EQ(app.platform.wakeLock->calls, (QStringList{u"disable"_s, u"disable"_s}))
        << "the list lets the display sleep";
    EXPECT_EQ(colourAt(app, body), QColor(Qt::white));
    ASSERT_TRUE(app.saveSetting(u"displaymode"_s, u"DARK"_s));
    const QColor dark(0x12, 0x12, 0x12);
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(app, body) == dark; }, 2000));
    ASSERT_TRUE(app.back());
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(app, body) == dark; }, 2000));
}
