/*
 * Drives a value between 0 and 1 from a shared tick source. animateTo, forward and repeat build a
 * Run and start it, which acquires the tick source; stop drops the run and releases it, so
 * acquires and releases stay paired through m_run. Each tick recomputes the value from elapsed
 * time, then notifies listeners.
 */
#include "animation_clock.h"

#include "tick_source.h"

#include <algorithm>
#include <cmath>

namespace corvella {

namespace {
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
} // namespace

// One run of the clock: the value as a function of the time since the run began.
struct AnimationClock::Run {
    double startMs = 0;
    double from = 0;
    double to = 1;
    double lengthMs = 0;
    bool repeating = false;

    // Repeating with from 0.25 and a 1000 ms period: 500 ms in gives 0.75, and 1000 ms gives 0.25
    // again. Otherwise the value moves linearly from `from` to `to`, then holds at `to`.
    double valueAt(double elapsedMs) const {
        if (repeating) {
            // Where in its period the run stands, counting the value it started from.
            return std::fmod(elapsedMs / lengthMs + from, 1.0);
        }
        if (elapsedMs >= lengthMs)
            return to;
        return from + (to - from) * (elapsedMs / lengthMs);
    }
    bool doneAt(double elapsedMs) const { return !repeating && elapsedMs >= lengthMs; }
};

AnimationClock::AnimationClock(TickSource &ticks, double durationMs, QObject *parent)
    : QObject(parent), m_ticks(&ticks), m_durationMs(durationMs) {
    connect(&ticks, &TickSource::tick, this, &AnimationClock::onTick);
}

// Releases the tick source if a run is still active.
AnimationClock::~AnimationClock() { stop(); }

void AnimationClock::forward(std::optional<double> from) {
    if (from)
        setValue(*from);
    animateTo(1.0, std::nullopt);
}

void AnimationClock::animateTo(double target, std::optional<double> durationMs) {
    target = clamp01(target);
    // Without a duration, the time scales with the distance left: a 300 ms clock at 0.4 heading
    // for 1 takes 180 ms.
    double length = durationMs ? *durationMs : m_durationMs * std::abs(target - m_value);
    // An explicit duration toward the current value still finishes at once.
    if (durationMs && target == m_value)
        length = 0;
    stop();
    // With nothing to run, the value jumps to the target, notifying only if it moved, and reports
    // Completed.
    if (length <= 0) {
        if (m_value != target) {
            m_value = target;
            notifyTick();
        }
        setStatus(ClockStatus::Completed);
        return;
    }
    auto run = std::make_unique<Run>();
    run->from = m_value;
    run->to = target;
    run->lengthMs = length;
    start(std::move(run));
}

void AnimationClock::repeat() {
    stop();
    auto run = std::make_unique<Run>();
    run->from = m_value;
    run->lengthMs = m_durationMs;
    run->repeating = true;
    if (run->lengthMs <= 0) // a period of nothing cannot turn; stand still instead
        return;
    start(std::move(run));
}

void AnimationClock::start(std::unique_ptr<Run> run) {
    if (!m_ticks)
        return;
    run->startMs = m_ticks->now();
    m_run = std::move(run);
    // Each started run holds one acquire of the tick source, released by stop.
    m_ticks->acquire();
    setStatus(ClockStatus::Forward);
}

void AnimationClock::stop() {
    if (!m_run)
        return;
    m_run.reset();
    if (m_ticks)
        m_ticks->release();
}

void AnimationClock::setValue(double value) {
    stop();
    m_value = clamp01(value);
    notifyTick();
    // The ends read as Dismissed or Completed; anything between reads as Forward.
    if (m_value == 0.0)
        setStatus(ClockStatus::Dismissed);
    else if (m_value == 1.0)
        setStatus(ClockStatus::Completed);
    else
        setStatus(ClockStatus::Forward);
}

void AnimationClock::onTick(double nowMs) {
    if (!m_run)
        return;
    const double elapsed = nowMs - m_run->startMs;
    m_value = clamp01(m_run->valueAt(elapsed));
    const bool done = m_run->doneAt(elapsed);
    // The run stops before listeners are called, so a listener that starts a new animation is not
    // undone by this stop.
    if (done)
        stop();
    notifyTick();
    if (done)
        setStatus(ClockStatus::Completed);
}

void AnimationClock::notifyTick() {
    // A listener may add listeners; the ones added during this tick hear the next one.
    const auto count = m_tickListeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied out, because a listener that adds listeners can reallocate the vector during the
        // call.
        const auto listener = m_tickListeners[i];
        listener();
    }
}

void AnimationClock::setStatus(ClockStatus status) {
    if (status == m_status)
        return;
    m_status = status;
    const auto count = m_statusListeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto listener = m_statusListeners[i];
        listener(status);
    }
}

void AnimationClock::addTickListener(std::function<void()> listener) {
    m_tickListeners.push_back(std::move(listener));
}

void AnimationClock::addStatusListener(std::function<void(ClockStatus)> listener) {
    m_statusListeners.push_back(std::move(listener));
}

} // namespace corvella
