// The knot viewer in the real app over the real catalogue, driven as a user drives it: a tap on
// a row of the list of all knots opens the knot, which plays by itself; the play button pauses
// it, a swipe on the picture steps it, the mode button shows the full turn, the zoom button
// doubles the picture and folds the texts away, the heart marks the knot, and back shows the
// heart on the row. What is checked is what the screen shows: which frame of which sheet the
// picture draws, the icons of the buttons, the picture's size.

#include "model/sprite_sheet.h"
#include "page/knot_detail_page.h"
#include "service/settings_service.h"
#include "support/running_app.h"
#include "util/asset_bundle.h"

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

using test::RunningApp;

/// The name of the line icon a button shows.
QString iconOf(QQuickItem *button) {
    for (QQuickItem *item : RunningApp::descendants(button))
        if (item->inherits("corvella::VectorIcon"))
            return item->property("name").toString();
    return {};
}

/// The number of the frame of `sheet` that `frameItem` draws (key_0001.png is 1), or 0 when it
/// draws none of that sheet's frames.
int shownFrame(QQuickItem *frameItem, const SpriteSheet &sheet, const QString &key) {
    const auto shown = frameItem->property("texture").value<SpriteFrame>();
    for (int n = 1; n <= sheet.frameCount(); ++n)
        if (sheet.frame(u"%1_%2.png"_s.arg(key).arg(n, 4, 10, QLatin1Char('0'))) == shown)
            return n;
    return 0;
}

/// A one-finger swipe of `dx` across the middle of `target`, in small moves.
void swipe(const RunningApp &app, QQuickItem *target, int dx) {
    const QPoint from = target->mapToScene(target->boundingRect().center()).toPoint();
    QTest::mousePress(app.window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(app.window, from + QPoint(dx * step / 10, 0), 10);
    QTest::mouseRelease(app.window, Qt::LeftButton, {}, from + QPoint(dx, 0), 10);
    QTest::qWait(400); // the next press is no second tap of a double tap
}

double sceneWidth(QQuickItem *item) {
    return item->mapRectToScene(item->boundingRect()).width();
}

/// The first item of that name that is visible (the portrait and the landscape arrangement
/// both exist; one shows).
QQuickItem *visibleItem(const RunningApp &app, const QString &name) {
    for (QQuickItem *item : app.items(name))
        if (item->isVisible())
            return item;
    return nullptr;
}

} // namespace

TEST(ViewerFlow, PlayStepTurnZoomAndMarkARealKnot) {
    RunningApp app(AssetBundle::defaultRoot());
    app.window->resize(412, 915);
    ASSERT_TRUE(app.waitForHome());
    locator().lookup<SettingsService>().saveLanguage(u"en_us"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"en_us"_s));

    app.item(u"homeTabs"_s)->setProperty("currentIndex", 3);
    QQuickItem *row = app.waitForRow(u"ALL"_s, u"Bowline"_s);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(RunningApp::hasHeart(row));
    app.click(row);

    // The knot opens and plays its tying sequence from the sheets the screen loaded.
    QQuickItem *frame = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        frame = app.item(u"knotFrame"_s);
        return app.currentPage()->objectName() == u"knotDetailPage"_s && frame &&
               frame->property("texture").value<SpriteFrame>().isValid();
    }));
    QQuickItem *page = app.currentPage();
    KnotDetailWidgetState *viewer = page->findChild<KnotDetailPageState *>()->viewer();
    ASSERT_NE(viewer, nullptr);
    // Only the tying sequence's sheet is held; the turn's is loaded when the turn is asked for.
    EXPECT_FALSE(viewer->hasTurn());
    const std::shared_ptr<SpriteSheet> sequence = viewer->sprites().sprites;
    std::shared_ptr<SpriteSheet> turn;
    const QString key = u"bowline"_s;
    const auto sequenceFrame = [&] { return shownFrame(frame, *sequence, key); };
    const auto turnFrame = [&] { return turn ? shownFrame(frame, *turn, key) : 0; };
    const int opened = sequenceFrame();
    ASSERT_GT(opened, 0);
    EXPECT_TRUE(test::waitUntil([&] { return sequenceFrame() > opened; })) << "the sequence does not play";

    // Pause: the button turns to play and the picture stands still.
    QQuickItem *play = app.item(u"viewerPlay"_s);
    EXPECT_EQ(iconOf(play), u"pause"_s);
    app.click(play);
    EXPECT_EQ(iconOf(play), u"play_arrow"_s);
    const int paused = sequenceFrame();
    QTest::qWait(500);
    EXPECT_EQ(sequenceFrame(), paused);

    // A swipe to the right steps the sequence forward, the same swipe to the left steps it back
    // to where it stood; the arrow keys step one frame.
    QQuickItem *picture = app.item(u"knotPicture"_s);
    swipe(app, picture, 60);
    const int stepped = sequenceFrame();
    EXPECT_GT(stepped, paused);
    swipe(app, picture, -60);
    EXPECT_EQ(sequenceFrame(), paused);
    QTest::keyClick(app.window, Qt::Key_Right);
    QTest::keyClick(app.window, Qt::Key_Right);
    EXPECT_GT(sequenceFrame(), paused);
    EXPECT_EQ(iconOf(play), u"play_arrow"_s);

    // Mode: the full turn starts from its first frame and plays; the button shows its icon.
    QQuickItem *mode = app.item(u"viewerMode"_s);
    EXPECT_EQ(iconOf(mode), u"threesixty"_s);
    app.click(mode);
    EXPECT_EQ(iconOf(mode), u"swap_calls"_s);
    EXPECT_EQ(iconOf(play), u"pause"_s);
    ASSERT_TRUE(test::waitUntil([&] { return viewer->hasTurn(); })) << "the turn sheet does not arrive";
    turn = viewer->sprites().sprites360;
    ASSERT_TRUE(test::waitUntil([&] { return turnFrame() > 0; }));
    EXPECT_EQ(sequenceFrame(), 0);
    const int turning = turnFrame();
    EXPECT_TRUE(test::waitUntil([&] { return turnFrame() != turning; })) << "the turn does not play";

    // Back to the tying sequence: it plays again and the turn's sheet is let go.
    app.click(mode);
    EXPECT_EQ(iconOf(mode), u"threesixty"_s);
    EXPECT_TRUE(test::waitUntil([&] { return sequenceFrame() > 0; })) << "the sequence does not come back";
    EXPECT_FALSE(viewer->hasTurn());
    EXPECT_EQ(turn->frameCount(), 0) << "the turn's sheet is still held";

    // Zoom: in portrait the picture grows to twice its size and the texts fold away.
    QQuickItem *texts = visibleItem(app, u"knotTexts"_s);
    ASSERT_NE(texts, nullptr);
    EXPECT_GT(texts->height(), 100);
    const double side = sceneWidth(picture);
    QQuickItem *zoom = app.item(u"viewerZoom"_s);
    EXPECT_EQ(iconOf(zoom), u"fullscreen"_s);
    app.click(zoom);
    EXPECT_EQ(iconOf(zoom), u"fullscreen_exit"_s);
    EXPECT_TRUE(test::waitUntil([&] { return qAbs(sceneWidth(picture) - 2 * side) < 1; }, 3000))
        << sceneWidth(picture) << " against " << side;
    EXPECT_TRUE(test::waitUntil([&] { return texts->height() == 0; }, 4000));

    // The heart marks the knot at once and says so; back shows the heart on the row.
    QQuickItem *heart = app.item(u"favoriteKnot"_s);
    EXPECT_EQ(iconOf(heart), u"favorite_border"_s);
    app.click(heart);
    EXPECT_EQ(iconOf(heart), u"favorite"_s);
    QQuickItem *pill = app.item(u"favoritePill"_s);
    EXPECT_TRUE(test::waitUntil([&] { return pill->isVisible(); }, 500));
    EXPECT_EQ(pill->property("text").toString(), u"Added to Favorites"_s);
    ASSERT_TRUE(app.back());
    EXPECT_TRUE(test::waitUntil([&] {
        QQuickItem *shown = RunningApp::rowTitled(app.knotList(u"ALL"_s), u"Bowline"_s);
        return shown && RunningApp::hasHeart(shown);
    }));
}
