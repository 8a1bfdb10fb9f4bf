// What the viewer teaches, in the real app over the real catalogue: the caption of the step on
// screen in the user's language, Page Down to the next step, the pause after each step, the
// look-alike row, and the left-handed setting carried through a rebuild of an older working
// database.

#include "dao/sqlite_connection.h"
#include "page/knot_detail_page.h"
#include "service/database_service.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "support/route_helpers.h"
#include "support/running_app.h"
#include "util/asset_bundle.h"
#include "widget/knot_detail_widget_state.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

using test::RunningApp;

QString assetPath(const QString &key) {
    return AssetBundle::defaultRoot() + u'/' + key;
}

QJsonObject readJson(const QString &key) {
    QFile file(assetPath(key));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

/// The step captions of a knot in a text-asset language, as the build wrote them.
QStringList captionsOf(const QString &key, const QString &lang) {
    QStringList captions;
    for (const QJsonValue &v : readJson(u"assets/json/knotData/%1/%2.json"_s.arg(lang, key))[u"steps"_s].toArray())
        captions << v.toString();
    return captions;
}

/// The last frame of each step of a knot's tying sheet.
QList<int> stepEndsOf(const QString &key) {
    QList<int> ends;
    for (const QJsonValue &v : readJson(u"assets/sprites/%1.json"_s.arg(key))[u"steps"_s].toArray())
        ends << v.toInt();
    return ends;
}

/// Opens the knot `key` as a list row does and waits for its viewer.
KnotDetailWidgetState *openKnot(RunningApp &app, const QString &key, const QString &lang) {
    Knot knot;
    for (const Knot &k : test::await(locator().lookup<DatabaseService>().getItemsInCategory(u"ALL"_s, lang)))
        if (k.image == key)
            knot = k;
    const QVariantMap arguments{
        {u"knot"_s, QVariant::fromValue(knot)}, {u"title"_s, knot.transText}, {u"langCode"_s, lang}};
    QVariant page;
    QMetaObject::invokeMethod(app.window, "openRoute", Q_RETURN_ARG(QVariant, page),
                              Q_ARG(QVariant, u"/KnotDetailPage"_s), Q_ARG(QVariant, arguments),
                              Q_ARG(QVariant, QVariant()));
    KnotDetailWidgetState *viewer = nullptr;
    test::waitUntil([&] {
        QQuickItem *current = app.currentPage();
        auto *state = current ? current->findChild<KnotDetailPageState *>() : nullptr;
        viewer = state && state->knot().image == key ? state->viewer() : nullptr;
        return viewer != nullptr && app.item(u"stepCaption"_s) != nullptr;
    });
    // The screen shows as soon as its tying sequence is in, while the stack may still be moving
    // it in; a tap lands only once it stands.
    test::waitForPage(app, u"knotDetailPage"_s);
    return viewer;
}

QString accessibleName(QQuickItem *item) {
    QAccessibleInterface *face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return face ? face->text(QAccessible::Name) : QString();
}

/// Starts the app over the real catalogue in `lang`, portrait.
struct TeachingApp {
    RunningApp app;

    explicit TeachingApp(const QString &lang,
                         const std::function<void(const QString &)> &prepareData = {})
        : app(AssetBundle::defaultRoot(), prepareData) {
        QAccessible::setActive(true);
        app.window->resize(412, 915);
        ready = app.waitForHome();
        if (ready) {
            locator().lookup<SettingsService>().saveLanguage(lang);
            ready = app.waitForSetting(u"language"_s, lang);
        }
    }
    bool ready = false;
};

// A knot opens on its first step's caption; Page Down goes to the first frame of the next step,
// pauses, and the caption item (which screen readers follow) names that step. The full turn
// shows no caption.
void checkStepCaptions(const QString &lang, const QString &stepOf) {
    TeachingApp t(lang);
    ASSERT_TRUE(t.ready);
    const QString key = u"bowline"_s;
    const QStringList captions = captionsOf(key, lang);
    const QList<int> ends = stepEndsOf(key);
    ASSERT_GE(captions.size(), 3);
    ASSERT_EQ(captions.size(), ends.size());

    KnotDetailWidgetState *viewer = openKnot(t.app, key, lang);
    ASSERT_NE(viewer, nullptr);
    QQuickItem *caption = t.app.item(u"stepCaption"_s);
    const auto named = [&](int step) {
        return QString(stepOf).arg(step).arg(captions.size()) + u": "_s + captions[step - 1];
    };
    EXPECT_TRUE(test::waitUntil([&] { return accessibleName(caption) == named(1); }))
        << accessibleName(caption).toStdString();
    EXPECT_TRUE(caption->isVisible());

    // The viewer has the keys from the start.
    QTest::keyClick(t.app.window, Qt::Key_PageDown);
    EXPECT_FALSE(viewer->isPlaying());
    EXPECT_EQ(viewer->frameNumber(), ends[0] + 1);
    EXPECT_EQ(accessibleName(caption), named(2));
    QTest::keyClick(t.app.window, Qt::Key_PageUp);
    EXPECT_EQ(viewer->frameNumber(), 1);

    t.app.click(t.app.item(u"viewerMode"_s));
    EXPECT_TRUE(test::waitUntil([&] { return !caption->isVisible(); }));
}

} // namespace

TEST(Teaching, StepCaptionsInEnglishFollowPageDown) {
    checkStepCaptions(u"en_us"_s, u"Step %1 of %2"_s);
}

TEST(Teaching, StepCaptionsInArabicFollowPageDown) {
    checkStepCaptions(u"ar_ar"_s, u"الخطوة %1 من %2"_s);
}

TEST(Teaching, PauseAfterEachStepStopsAtTheFirstBoundary) {
    TeachingApp t(u"en_us"_s);
    ASSERT_TRUE(t.ready);
    ASSERT_TRUE(t.app.saveSetting(u"pause_after_step"_s, u"true"_s));
    const QList<int> ends = stepEndsOf(u"clove_hitch"_s);
    KnotDetailWidgetState *viewer = openKnot(t.app, u"clove_hitch"_s, u"en_us"_s);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return !viewer->isPlaying(); }, 20000));
    EXPECT_EQ(viewer->frameNumber(), ends[0]);
    QTest::qWait(300);
    EXPECT_EQ(viewer->frameNumber(), ends[0]) << "it waits for play";
    t.app.click(t.app.item(u"viewerPlay"_s));
    EXPECT_TRUE(test::waitUntil([&] { return viewer->frameNumber() > ends[0]; }));
}

// The overhand knot's look-alike row shows the figure eight knot with its line; a tap opens it.
TEST(Teaching, TheLookalikeRowOpensTheLookalike) {
    TeachingApp t(u"en_us"_s);
    ASSERT_TRUE(t.ready);
    ASSERT_NE(openKnot(t.app, u"overhand_knot"_s, u"en_us"_s), nullptr);
    QQuickItem *row = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        row = t.app.item(u"lookalikes"_s);
        return row && row->isVisible() && !RunningApp::itemsBelow(row, u"knotTile"_s).isEmpty();
    }));
    QQuickItem *tile = RunningApp::itemsBelow(row, u"knotTile"_s).first();
    EXPECT_EQ(accessibleName(tile), u"Figure 8 Knot"_s);
    // Brought into view, as a user scrolls to it.
    QQuickItem *texts = nullptr;
    for (QQuickItem *item : t.app.items(u"knotTexts"_s))
        if (item->isVisible())
            texts = item;
    ASSERT_NE(texts, nullptr);
    QTest::qWait(1000); // the related knots have arrived and the sections stand still
    const QPointF at = tile->mapToItem(texts->property("contentItem").value<QQuickItem *>(), QPointF());
    texts->setProperty("contentY", at.y() - texts->height() / 3); // below the step caption
    QTest::qWait(100);
    ASSERT_TRUE(t.app.onScreen(tile));
    t.app.click(tile);
    EXPECT_TRUE(test::waitUntil([&] {
        QQuickItem *page = t.app.currentPage();
        auto *state = page ? page->findChild<KnotDetailPageState *>() : nullptr;
        return state && state->knot().image == u"figure_8_knot"_s;
    }));
}

// A user of the previous data version who turned left-handed on: the rebuild keeps the setting
// (and favourites and the other settings), adds the new rows, and knots open mirrored.
TEST(Teaching, LeftHandedSurvivesARebuildFromThePreviousVersion) {
    const auto olderDatabase = [](const QString &dataDir) {
        const QString file = dataDir + u"/knots.db"_s;
        ASSERT_TRUE(QFile::copy(assetPath(u"assets/knots.db"_s), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        SqliteConnection db(file, SqliteConnection::Mode::ReadWrite);
        db.execute(u"UPDATE version SET versionNumber = '9.6.6', versionInstallDate = '2026-01-02 10:00:00.000',"
                   " firstInstallDate = '2026-01-02 10:00:00.000', firstInstallVersion = '9.6.6'"_s);
        db.execute(u"DELETE FROM settings WHERE name = 'pause_after_step'"_s);
        db.execute(u"UPDATE settings SET value = 'true' WHERE name = 'left_handed'"_s);
        db.execute(u"UPDATE settings SET value = 'DARK' WHERE name = 'displaymode'"_s);
        db.execute(u"UPDATE knot SET favorite = 1 WHERE image = 'bowline'"_s);
    };
    TeachingApp t(u"en_us"_s, olderDatabase);
    ASSERT_TRUE(t.ready);
    const SettingsMap settings = test::await(locator().lookup<DatabaseService>().getAllSettings());
    EXPECT_EQ(settings.value(u"left_handed"_s), u"true"_s);
    EXPECT_EQ(settings.value(u"pause_after_step"_s), u"false"_s) << "the new row, with its default";
    EXPECT_EQ(settings.value(u"displaymode"_s), u"DARK"_s);
    const QList<Knot> favourites =
        test::await(locator().lookup<DatabaseService>().getItemsInCategory(u"FAVORITES"_s, u"en_us"_s));
    ASSERT_EQ(favourites.size(), 1);
    EXPECT_EQ(favourites[0].image, u"bowline"_s);

    KnotDetailWidgetState *viewer = openKnot(t.app, u"sheet_bend"_s, u"en_us"_s);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isFlipped());
}
