// The home screen over an asset folder without the icon sheet: the registry's wait fails and
// the screen shows the error view with a message for the user (the technical reason goes to
// the log), with no title bar, tabs or drawer.

#include "data_notices.h"
#include "support/running_app.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

/// The fixture assets without their sprites folder, copied to `root`.
void copyWithoutSprites(const QString &from, const QString &root) {
    const QDir source(from);
    for (const QString &dir : {u"assets"_s, u"assets/json"_s}) {
        QDir(root).mkpath(dir);
        for (const QFileInfo &entry : QDir(source.filePath(dir)).entryInfoList(QDir::Files))
            QFile::copy(entry.filePath(), QDir(root).filePath(dir + u'/' + entry.fileName()));
    }
}

} // namespace

TEST(HomeScreen, WithoutTheIconSheetShowsTheErrorViewInPlaceOfEverything) {
    QTemporaryDir assets;
    copyWithoutSprites(test::fixtureAssetRoot(), assets.path());
    test::RunningApp app(assets.path());
    ASSERT_TRUE(app.waitForHome());

    QQuickItem *home = app.item(u"homePage"_s);
    QQuickItem *error = app.item(u"homeError"_s);
    EXPECT_FALSE(home->property("ready").toBool());
    EXPECT_TRUE(error->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return !error->property("text").toString().isEmpty(); }));
    EXPECT_EQ(error->property("text").toString(), englishStartFailure(DataLabel::startFailed));
    EXPECT_FALSE(app.item(u"homeTabs"_s)->isVisible());
    EXPECT_FALSE(app.item(u"searchButton"_s)->isVisible());
    EXPECT_FALSE(home->findChild<QObject *>(u"appDrawer"_s)->property("interactive").toBool());
}
