#include "wake_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace corvella::host {

namespace {

const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusMessage screenSaverCall(const QString &method) {
    return QDBusMessage::createMethodCall(screenSaverService, screenSaverPath, screenSaverInterface, method);
}

} // namespace

DesktopWakeLock::DesktopWakeLock(QString connectionName)
    : m_connectionName(std::move(connectionName)), m_replies(std::make_unique<QObject>()) {}

// The screen saver drops an inhibition by itself when its holder leaves the bus, so an
// inhibition still held at exit needs no call here.
DesktopWakeLock::~DesktopWakeLock() = default;

void DesktopWakeLock::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::WakeLockService>(std::make_shared<DesktopWakeLock>());
}

void DesktopWakeLock::enable() {
    m_wanted = true;
    sync();
}

void DesktopWakeLock::disable() {
    m_wanted = false;
    sync();
}

QDBusConnection DesktopWakeLock::connection() const {
    return m_connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(m_connectionName);
}

void DesktopWakeLock::sync() {
    // The cookie of an Inhibit still on its way is needed to undo it, so wait for it; its
    // reply calls sync() again with whatever is wanted by then.
    if (m_callInFlight)
        return;

    if (!m_wanted && m_cookie) {
        QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
        call << *m_cookie;
        m_cookie.reset();
        connection().send(call);
        return;
    }
    if (!m_wanted || m_cookie)
        return;

    QDBusConnection bus = connection();
    if (!bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("Showing a knot");
    m_callInFlight = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), m_replies.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_replies.get(), [this, watcher] {
        watcher->deleteLater();
        m_callInFlight = false;
        const QDBusPendingReply<uint> reply = *watcher;
        // No screen saver on this bus: the screen may sleep, as nothing can stop it.
        if (reply.isError())
            return;
        m_cookie = reply.value();
        sync();
    });
}

} // namespace corvella::host
