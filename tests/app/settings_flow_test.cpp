// The settings screen in the real app over the fixture catalogue: its changes are saved at
// once and the app follows while the screen stays open; the screen keeps what it was opened
// with; right-to-left languages mirror it.

#include "page/settings_page.h"
#include "support/route_helpers.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

// A namespace-scope initializer, so LC_ALL is set to US English when the program starts, before
// any test builds the app. The dark-mode test asserts the flag only so that the variable is used.
const bool englishDevice = [] {
    qputenv("LC_ALL", "en_US.UTF-8");
    return true;
}();

QQuickItem *openSettings(test::RunningApp &app) {
    return test::openRoute(app, u"/SettingsPage"_s, u"settingsPage"_s);
}

// Grabs the whole window on every call to read one pixel, which makes it costly inside waitUntil
// polls.
QColor colourAt(test::RunningApp &app, QPoint at) {
    return app.window->grabWindow().pixelColor(at);
}

} // namespace

TEST(SettingsScreen, TheDarkTileTurnsEveryOpenScreenDarkAtOnce) {
    ASSERT_TRUE(englishDevice);
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    // A fixed size keeps the probe point inside the window: x 206 is half of 412, and y 900 is 15
    // pixels above the 915 bottom edge.
    app.window->resize(412, 915);
    QQuickItem *page = openSettings(app);
    ASSERT_NE(page, nullptr);
    QList<QQuickItem *> tiles = test::RunningApp::itemsBelow(page, u"appearanceTile"_s);
    QList<QQuickItem *> radios = test::RunningApp::itemsBelow(page, u"appearanceRadio"_s);
    ASSERT_EQ(tiles.size(), 3);
    ASSERT_EQ(radios.size(), 3);
    EXPECT_TRUE(radios[0]->property("checked").toBool()) << "the fixture's SYSTEM";

    // The bottom middle of the window, where no control is drawn, so its colour is the
    // background's.
    const QPoint body(206, 900);
    EXPECT_EQ(colourAt(app, body), QColor(Qt::white));
    app.click(tiles[1]);
    ASSERT_TRUE(app.waitForSetting(u"displaymode"_s, u"DARK"_s));
    // 0x121212 is the dark background; the repaint may lag the saved setting, hence the 2000 ms
    // wait.
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(app, body) == QColor(0x12, 0x12, 0x12); }, 2000));
    EXPECT_EQ(app.currentPage(), page) << "the screen stays open while the app rebuilds";
    EXPECT_TRUE(radios[1]->property("checked").toBool());
    EXPECT_FALSE(radios[0]->property("checked").toBool());

    // The automatic tile brings the system's (light) appearance back, the home screen included.
    app.click(tiles[0]);
    ASSERT_TRUE(app.waitForSetting(u"displaymode"_s, u"SYSTEM"_s));
    // Going back after the switch checks that the home screen underneath follows the setting too,
    // not only the open settings screen.
    ASSERT_TRUE(app.back());
    EXPECT_TRUE(test::waitUntil([&] { return colourAt(app, body) == QColor(Qt::white); }, 2000));
}

TEST(SettingsScreen, LoopSwitchShowsTheDelayRowAndTheDelayIsSavedAsWholeSeconds) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    QQuickItem *page = openSettings(app);
    ASSERT_NE(page, nullptr);
    auto *state = page->findChild<SettingsPageState *>();
    ASSERT_NE(state, nullptr);
    QQuickItem *loop = test::RunningApp::itemsBelow(page, u"loopSwitch"_s).value(0);
    QQuickItem *delayRow = test::RunningApp::itemsBelow(page, u"repeatDelayRow"_s).value(0);
    ASSERT_TRUE(loop && delayRow);
    EXPECT_FALSE(delayRow->isVisible());

    app.click(loop);
    ASSERT_TRUE(app.waitForSetting(u"continuous_loop"_s, u"true"_s));
    EXPECT_TRUE(delayRow->isVisible());

    // Five steps to the right from the fixture's 2 seconds: every step is saved.
    QQuickItem *slider = test::RunningApp::itemsBelow(page, u"repeatDelaySlider"_s).value(0);
    // The slider needs active focus for the Right key presses to reach it.
    slider->forceActiveFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(app.window, Qt::Key_Right);
    // Five steps from the fixture's 2 seconds give 7. The setting stores "7.0", while the state
    // shows "7s" as its label.
    ASSERT_TRUE(app.waitForSetting(u"repeat_delay"_s, u"7.0"_s));
    EXPECT_EQ(state->repeatDelayLabel(), u"7s"_s);

    app.click(loop);
    ASSERT_TRUE(app.waitForSetting(u"continuous_loop"_s, u"false"_s));
    EXPECT_FALSE(delayRow->isVisible());
    app.click(loop);
    EXPECT_TRUE(delayRow->isVisible());
    // Hiding the row does not reset the slider: it still holds 7 when the row shows again.
    EXPECT_EQ(slider->property("value").toDouble(), 7) << "the row comes back with the delay it had";

    // The tab-count switch is followed by the home screen underneath.
    app.click(test::RunningApp::itemsBelow(page, u"tabCountSwitch"_s).value(0));
    ASSERT_TRUE(app.waitForSetting(u"tabbar_count"_s, u"true"_s));
    // The home screen's state reads the same setting, so it must report tab counts without the
    // settings screen closing.
    EXPECT_TRUE(app.state->tabCounts());
}

TEST(SettingsScreen, ArabicMirrorsTheScreen) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    locator().lookup<SettingsService>().saveLanguage(u"ar_ar"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"ar_ar"_s));
    QQuickItem *page = openSettings(app);
    ASSERT_NE(page, nullptr);
    // In Arabic the loop switch must sit left of this midline once the layout mirrors; the wait
    // covers the relayout.
    const qreal middle = app.window->width() / 2;
    QQuickItem *loop = test::RunningApp::itemsBelow(page, u"loopSwitch"_s).value(0);
    ASSERT_TRUE(test::waitUntil([&] { return loop->mapToScene({}).x() < middle; })) << "controls at the left";
    QList<QQuickItem *> tiles = test::RunningApp::itemsBelow(page, u"appearanceTile"_s);
    // The mirrored order puts tile 0 to the right of tile 2.
    EXPECT_GT(tiles[0]->mapToScene({}).x(), tiles[2]->mapToScene({}).x())
        << "the automatic tile comes first, at the right";
}
