// The real host with the real library, started twice over one fresh data folder: the second
// start reuses the working database and both starts are counted.

#include "app_config.h"
#include "dao/sqlite_connection.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvella;

namespace {

// Runs the built host once with the offscreen platform, CORVELLA_DATA_DIR set to dataDir and
// --screenshot pointing at the shots folder, then waits up to 60 seconds for it to exit. A nonzero
// exit code fails with the host's standard error attached. Because the ASSERTs sit in a void
// helper, a failure returns only from this helper and the test goes on to its checks.
void runHostOnce(const QString &dataDir, const QString &shots) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CORVELLA_DATA_DIR"), dataDir);
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(CORVELLA_BUILD_ROOT "/Corvella"), {QStringLiteral("--screenshot"), shots});
    ASSERT_TRUE(host.waitForFinished(60000));
    ASSERT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
}

TEST(RunTwice, CountsBothStartsAndKeepsTheFirstInstall) {
    QTemporaryDir data, shots;
    runHostOnce(data.path(), shots.path());
    runHostOnce(data.path(), shots.path());

    // Both runs share one data folder, so this read-only connection sees the database the second
    // run left. Two starts give an opened count of 2, and the first install version still equals
    // AppConfig::dataVersion.
    SqliteConnection db(data.filePath(QStringLiteral("knots.db")), SqliteConnection::Mode::ReadOnly);
    EXPECT_EQ(db.query(QStringLiteral("select appOpenedCount from review_request")).value(0).value(QStringLiteral("appOpenedCount")),
              QVariant(qint64(2)));
    EXPECT_EQ(db.query(QStringLiteral("select firstInstallVersion from version")).value(0).value(QStringLiteral("firstInstallVersion")),
              QVariant(AppConfig::dataVersion));
    EXPECT_TRUE(QFile::exists(shots.filePath(QStringLiteral("first-screen.png"))));
}

} // namespace
