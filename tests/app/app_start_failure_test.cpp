// A data folder that cannot even be made: the root shows the error view with a message in
// the device's language instead of an empty or broken window, and never the technical reason.

#include "corvella_app.h"
#include "platform/app_entry.h"
#include "support/fake_platform.h"
#include "support/test_support.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvella;

TEST(AppStart, FirstLoadFailureShowsTheErrorView) {
    QTemporaryDir data;
    QFile blocker(data.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The databases folder lies below a plain file, so it can never be created.
    test::FakePlatform platform(blocker.fileName() + QStringLiteral("/databases"));
    qputenv("CORVELLA_ASSET_ROOT", test::fixtureAssetRoot().toUtf8());
    QQmlApplicationEngine engine;

    ASSERT_EQ(corvella_app_main(&platform.registry, &engine), 0);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    auto *appState = window->findChild<CorvellaAppState *>();
    ASSERT_TRUE(test::waitUntil([&] { return appState->firstLoad()->status() == AsyncValue::Status::Failed; }));
    EXPECT_EQ(appState->firstLoad()->errorText(),
              QStringLiteral("Corvella cannot save its data on this device. Make sure there is free storage space, "
                             "then open Corvella again."));
    auto *errorView = window->findChild<QQuickItem *>(QStringLiteral("errorView"));
    ASSERT_NE(errorView, nullptr);
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->property("text").toString(), appState->firstLoad()->errorText());
}
