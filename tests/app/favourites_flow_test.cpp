// Favourites in the real app over the fixture catalogue: a long press in the list of all knots
// marks a knot, the favourites tab's count and list follow at once, a knot handed back by its
// screen takes over its row, and a long press in the favourites list takes the knot out again.

#include "service/settings_service.h"
#include "support/running_app.h"

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

QQuickItem *rowTitled(QQuickItem *list, const QString &title) {
    for (QQuickItem *row : test::RunningApp::knotRows(list))
        if (row->property("knot").value<Knot>().transText == title)
            return row;
    return nullptr;
}

bool hasHeart(QQuickItem *row) {
    return test::RunningApp::itemsBelow(row, u"favoriteHeart"_s).value(0)->isVisible();
}

QString caption(test::RunningApp &app, int index) {
    for (QQuickItem *item : test::RunningApp::descendants(app.item(u"homeTabs"_s)))
        if (item->inherits("QQuickTabButton") && item->property("index").toInt() == index)
            return item->property("text").toString();
    return {};
}

} // namespace

TEST(Favourites, FollowLongPressesAndTheKnotScreen) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    locator().lookup<SettingsService>().saveLanguage(u"en_us"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"en_us"_s));
    ASSERT_TRUE(app.saveSetting(u"tabbar_count"_s, u"true"_s));
    ASSERT_TRUE(test::waitUntil([&] { return caption(app, 2) == u"Favorites (0)"_s; }));

    // The list of all knots: a long press marks the clove hitch.
    app.item(u"homeTabs"_s)->setProperty("currentIndex", 3);
    QQuickItem *all = nullptr;
    QQuickItem *clove = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        all = app.knotList(u"ALL"_s);
        clove = all ? rowTitled(all, u"Clove Hitch"_s) : nullptr;
        return clove && clove->isEnabled();
    }));
    EXPECT_FALSE(hasHeart(clove));
    app.longPress(clove);
    EXPECT_TRUE(hasHeart(clove));
    EXPECT_TRUE(test::waitUntil([&] { return caption(app, 2) == u"Favorites (1)"_s; }));
    QQuickItem *favorites = app.knotList(u"FAVORITES"_s);
    ASSERT_NE(favorites, nullptr);
    EXPECT_TRUE(test::waitUntil(
        [&] { return test::RunningApp::rowTitles(favorites) == QStringList{u"Clove Hitch"_s}; }));

    // The knot screen opens with the knot's title; what it hands back on the way out (here
    // marked as a favourite) shows in the row at once, before any list is read again.
    QQuickItem *bowline = rowTitled(all, u"Bowline"_s);
    ASSERT_NE(bowline, nullptr);
    app.click(bowline);
    ASSERT_TRUE(test::waitUntil([&] { return app.currentPage()->objectName() == u"knotDetailPage"_s; }));
    QQuickItem *detail = app.currentPage();
    EXPECT_EQ(detail->property("title").toString(), u"Bowline"_s);
    Knot handedBack = detail->property("knot").value<Knot>();
    EXPECT_EQ(handedBack.knotId, 6);
    handedBack.favorite = true;
    detail->setProperty("knot", QVariant::fromValue(handedBack));
    ASSERT_TRUE(app.back());
    EXPECT_TRUE(hasHeart(bowline));
    EXPECT_EQ(caption(app, 2), u"Favorites (1)"_s) << "nothing was written or announced";

    // A long press in the favourites list takes the clove hitch out of it.
    app.item(u"homeTabs"_s)->setProperty("currentIndex", 2);
    QQuickItem *marked = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        marked = rowTitled(favorites, u"Clove Hitch"_s);
        return marked && marked->isVisible() && marked->mapToScene({}).x() >= 0;
    }));
    app.longPress(marked);
    EXPECT_TRUE(test::waitUntil([&] { return test::RunningApp::rowTitles(favorites).isEmpty(); }));
    EXPECT_TRUE(test::waitUntil([&] { return caption(app, 2) == u"Favorites (0)"_s; }));
}
