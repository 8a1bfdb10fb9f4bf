// Favourites in the real app over the fixture catalogue: a long press in the list of all knots
// marks a knot, the favourites tab's count and list follow at once, a tap opens the knot and
// back returns to the list, and a long press in the favourites list takes the knot out again.

#include "service/settings_service.h"
#include "support/running_app.h"

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;
using test::RunningApp;

namespace {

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
    QQuickItem *clove = app.waitForRow(u"ALL"_s, u"Clove Hitch"_s);
    ASSERT_NE(clove, nullptr);
    EXPECT_FALSE(RunningApp::hasHeart(clove));
    app.longPress(clove);
    EXPECT_TRUE(RunningApp::hasHeart(clove));
    EXPECT_TRUE(test::waitUntil([&] { return caption(app, 2) == u"Favorites (1)"_s; }));
    QQuickItem *favorites = app.knotList(u"FAVORITES"_s);
    ASSERT_NE(favorites, nullptr);
    EXPECT_TRUE(test::waitUntil(
        [&] { return test::RunningApp::rowTitles(favorites) == QStringList{u"Clove Hitch"_s}; }));

    // A long press in the favourites list takes the clove hitch out of it.
    app.item(u"homeTabs"_s)->setProperty("currentIndex", 2);
    QQuickItem *marked = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        marked = RunningApp::rowTitled(favorites, u"Clove Hitch"_s);
        return marked && app.onScreen(marked);
    }));
    app.longPress(marked);
    EXPECT_TRUE(test::waitUntil([&] { return test::RunningApp::rowTitles(favorites).isEmpty(); }));
    EXPECT_TRUE(test::waitUntil([&] { return caption(app, 2) == u"Favorites (0)"_s; }));

    // The pages still follow the tabs after a row went away under the long press. A tap opens
    // the knot's screen with the knot and its title in the language; back returns to the list.
    app.item(u"homeTabs"_s)->setProperty("currentIndex", 3);
    QQuickItem *bowline = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        bowline = RunningApp::rowTitled(app.knotList(u"ALL"_s), u"Bowline"_s);
        return bowline && app.onScreen(bowline);
    })) << "the pages did not move to the list of all knots";
    app.click(bowline);
    ASSERT_TRUE(test::waitUntil([&] { return app.currentPage()->objectName() == u"knotDetailPage"_s; }));
    QQuickItem *detail = app.currentPage();
    EXPECT_EQ(detail->property("title").toString(), u"Bowline"_s);
    EXPECT_EQ(detail->property("knot").value<Knot>().knotId, 6);
    EXPECT_EQ(detail->property("langCode").toString(), u"en_us"_s);
    ASSERT_TRUE(app.back());
    EXPECT_FALSE(RunningApp::hasHeart(bowline));
}
