// The real app library started as the host starts it, offscreen, over a fresh data folder:
// the root window appears, the first settings load creates the working database.

#include "corvella_app.h"
#include "platform/app_entry.h"
#include "support/fake_platform.h"
#include "support/test_support.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvella;

TEST(AppStart, ShowsTheRootAndCreatesTheWorkingDatabase) {
    QTemporaryDir data;
    test::FakePlatform platform(data.path());
    qputenv("CORVELLA_ASSET_ROOT", test::fixtureAssetRoot().toUtf8());
    QQmlApplicationEngine engine;

    ASSERT_EQ(corvella_app_main(&platform.registry, &engine), 0);
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Corvella"));
    EXPECT_EQ(platform.wakeLock->calls, QStringList{QStringLiteral("disable")});

    auto *appState = window->findChild<CorvellaAppState *>();
    ASSERT_NE(appState, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return appState->settings()->status() == AsyncValue::Status::Ready; }));
    EXPECT_EQ(appState->firstLoad()->status(), AsyncValue::Status::Ready);
    EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("knots.db"))));
    const QVariantMap map = appState->settings()->value().toMap();
    EXPECT_EQ(map.value(QStringLiteral("displaymode")).toString(), QStringLiteral("SYSTEM"));
    // The first start resolved the device locale to an app language and stored it.
    EXPECT_FALSE(map.value(QStringLiteral("language")).toString().isEmpty());
}
