/*
 * Counts the clocks that use a tick source, turning it on with the first and off after the last.
 * The manual source keeps its own time and runs due delayed actions after each tick. The frame
 * source reports an endless animation's time plus a base carried across stops, and leaves delays
 * to QTimer.
 */
#include "tick_source.h"

#include <QTimer>

namespace corvella {

void TickSource::acquire() {
    // Post-increment: only the change from 0 to 1 switches the source on.
    if (m_users++ == 0)
        activeChanged(true);
}

void TickSource::release() {
    // A release at zero is ignored, so the count never goes negative.
    if (m_users > 0 && --m_users == 0)
        activeChanged(false);
}

void ManualTickSource::advance(double ms) {
    m_now += ms;
    emit tick(m_now);
    // Delayed actions that fell due, in the order they were asked for.
    std::vector<Pending> due;
    // Due actions are moved out before any of them runs, so one that calls after() again only adds
    // to m_pending and waits for the next advance.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->at <= m_now) {
            due.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // A context destroyed in the meantime has nulled its QPointer, so its action is dropped.
    for (auto &p : due)
        if (p.context)
            p.action();
}

void ManualTickSource::after(double ms, QObject *context, std::function<void()> action) {
    m_pending.push_back({m_now + ms, context, std::move(action)});
}

void ManualTickSource::advanceInSteps(double ms, double stepMs) {
    while (ms > 0) {
        const double step = ms < stepMs ? ms : stepMs;
        advance(step);
        ms -= step;
    }
}

// An endless animation whose only job is to report the animation timer's time.
class FrameTickSource::Driver final : public QAbstractAnimation {
public:
    explicit Driver(FrameTickSource *owner) : QAbstractAnimation(owner), m_owner(owner) {}
    // A duration of -1 keeps the animation running until it is stopped.
    int duration() const override { return -1; }
    double elapsed = 0;

protected:
    void updateCurrentTime(int ms) override {
        elapsed = ms;
        emit m_owner->tick(m_owner->now());
    }

private:
    FrameTickSource *m_owner;
};

FrameTickSource::FrameTickSource(QObject *parent) : TickSource(parent), m_driver(new Driver(this)) {}

FrameTickSource::~FrameTickSource() { m_driver->stop(); }

double FrameTickSource::now() const { return m_base + m_driver->elapsed; }

void FrameTickSource::after(double ms, QObject *context, std::function<void()> action) {
    QTimer::singleShot(static_cast<int>(ms), context, std::move(action));
}

void FrameTickSource::activeChanged(bool active) {
    if (active) {
        m_driver->start();
    } else {
        // The driver restarts its own time at 0; keep ours running on.
        m_base += m_driver->elapsed;
        m_driver->elapsed = 0;
        m_driver->stop();
    }
}

} // namespace corvella
