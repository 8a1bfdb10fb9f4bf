#include "page/knot_list_page.h"

#include "platform/platform.h"

namespace corvella {

KnotListPageState::KnotListPageState(QObject *parent) : QObject(parent) {
    try {
        Platform::service<platform::WakeLockService>(platform::names::wakeLock)->disable();
    } catch (const std::exception &) {
        // No wake lock on this platform: the display sleeps as it always does.
    }
}

} // namespace corvella
