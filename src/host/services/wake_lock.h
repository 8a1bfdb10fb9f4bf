#pragma once
// The screen wake lock on the desktop: an inhibition of the freedesktop screen saver over
// D-Bus. Without a bus or a screen saver service it quietly does nothing.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QDBusConnection;

namespace corvella::host {

class DesktopWakeLock : public platform::WakeLockService {
public:
    /// Talks on the named D-Bus connection; on the session bus when the name is empty.
    explicit DesktopWakeLock(QString connectionName = {});
    ~DesktopWakeLock() override;

    static void registerWith(platform::Registrar &registrar);

    void enable() override;
    void disable() override;

private:
    /// Moves the screen saver toward the wanted state, one call at a time.
    void sync();
    QDBusConnection connection() const;

    QString m_connectionName;
    bool m_wanted = false;
    bool m_callInFlight = false;
    /// The screen saver's cookie for our inhibition, while we hold one.
    std::optional<uint> m_cookie;
    /// Receives the replies; going with it drops replies that arrive after this lock is gone.
    std::unique_ptr<QObject> m_replies;
};

} // namespace corvella::host
