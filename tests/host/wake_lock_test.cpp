// The wake lock against a screen saver on a private D-Bus: every inhibition it takes is
// given back with its own cookie, and with no screen saver or no bus it stays quiet.
#include "services/wake_lock.h"
#include "support/test_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace corvella::host {
namespace {

/// The freedesktop screen saver, as far as inhibiting goes.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList inhibitedBy;
    QList<uint> released;
    uint nextCookie = 41;

public slots:
    uint Inhibit(const QString &application, const QString &reason) {
        Q_UNUSED(reason)
        inhibitedBy << application;
        return ++nextCookie;
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

/// A private message bus for one test, with one connection for the lock and one for the
/// screen saver (when the test wants one).
class WakeLockTest : public testing::Test {
protected:
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted());
        ASSERT_TRUE(corvella::test::waitUntil([this] { return m_daemon.canReadLine(); }));
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_TRUE(QDBusConnection::connectToBus(address, lockConnection).isConnected());
        ASSERT_TRUE(QDBusConnection::connectToBus(address, saverConnection).isConnected());
    }

    void TearDown() override {
        QDBusConnection::disconnectFromBus(lockConnection);
        QDBusConnection::disconnectFromBus(saverConnection);
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }

    void startScreenSaver() {
        QDBusConnection bus(saverConnection);
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                       QDBusConnection::ExportAllSlots));
    }

    /// Lets the bus deliver what is on its way.
    static void settle() {
        corvella::test::waitUntil([] { return false; }, 300);
    }

    const QString lockConnection = QStringLiteral("wake-lock-test-lock");
    const QString saverConnection = QStringLiteral("wake-lock-test-saver");
    FakeScreenSaver saver;

private:
    QProcess m_daemon;
};

TEST_F(WakeLockTest, InhibitsOnceAndReleasesWithItsCookie) {
    startScreenSaver();
    DesktopWakeLock lock(lockConnection);

    lock.enable();
    lock.enable();
    ASSERT_TRUE(corvella::test::waitUntil([this] { return !saver.inhibitedBy.isEmpty(); }));
    settle();
    EXPECT_EQ(saver.inhibitedBy.size(), 1);

    lock.disable();
    lock.disable();
    ASSERT_TRUE(corvella::test::waitUntil([this] { return !saver.released.isEmpty(); }));
    settle();
    EXPECT_EQ(saver.released, QList<uint>{42});

    // Switched on again, it takes a fresh inhibition.
    lock.enable();
    ASSERT_TRUE(corvella::test::waitUntil([this] { return saver.inhibitedBy.size() == 2; }));
}

TEST_F(WakeLockTest, SwitchedOffBeforeTheScreenSaverAnsweredItStillReleases) {
    startScreenSaver();
    DesktopWakeLock lock(lockConnection);

    lock.enable();
    lock.disable(); // the Inhibit reply has not arrived yet
    ASSERT_TRUE(corvella::test::waitUntil([this] { return !saver.released.isEmpty(); }));
    EXPECT_EQ(saver.inhibitedBy.size(), 1);
    EXPECT_EQ(saver.released, QList<uint>{42});
}

TEST_F(WakeLockTest, NothingHappensWithoutAScreenSaverOrABus) {
    DesktopWakeLock onBusWithoutSaver(lockConnection);
    onBusWithoutSaver.enable();
    settle();
    onBusWithoutSaver.disable();

    DesktopWakeLock withoutBus(QStringLiteral("wake-lock-test-never-connected"));
    withoutBus.enable();
    withoutBus.disable();
    settle();

    // A screen saver that appears later is used at the next switch.
    startScreenSaver();
    onBusWithoutSaver.enable();
    ASSERT_TRUE(corvella::test::waitUntil([this] { return !saver.inhibitedBy.isEmpty(); }));
}

} // namespace
} // namespace corvella::host

#include "wake_lock_test.moc"
