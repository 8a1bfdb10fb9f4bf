/*
 * Coalesces reload requests into one zero-delay callback; while QML builds the object, requests
 * are dropped and componentComplete schedules the first load.
 */
#include "util/reloading_state.h"

#include <QTimer>

namespace corvella {

ReloadingState::ReloadingState(QObject *parent) : QObject(parent) {}

void ReloadingState::scheduleReload() {
    if (!m_complete || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so a reload can schedule another.
        m_scheduled = false;
        reload();
    });
}

void ReloadingState::classBegin() {
    m_complete = false;
}

void ReloadingState::componentComplete() {
    m_complete = true;
    scheduleReload();
}

} // namespace corvella
