#pragma once
// A clock that runs a value between 0 and 1 over a duration: forward to 1, round and round,
// or to any target; ticked by a TickSource. Listeners hear every tick, then every change of
// status, each in the order they were added.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvella {

class TickSource;

enum class ClockStatus { Dismissed, Forward, Completed };

class AnimationClock final : public QObject {
    Q_OBJECT
public:
    AnimationClock(TickSource &ticks, double durationMs, QObject *parent = nullptr);
    ~AnimationClock() override;

    double value() const { return m_value; }
    ClockStatus status() const { return m_status; }
    bool isAnimating() const { return m_run != nullptr; }
    double duration() const { return m_durationMs; }
    /// Takes effect from the next run; a run in progress keeps its pace.
    void setDuration(double ms) { m_durationMs = ms; }

    /// Runs from the current value (or `from`) to 1, taking the duration times the distance left.
    void forward(std::optional<double> from = std::nullopt);
    /// Runs to 1, jumps to 0 and runs again, each full run taking the duration, for ever.
    void repeat();
    /// Runs in a straight line to `target` over `durationMs`, or over the duration times the
    /// distance when none is given. Ends completed.
    void animateTo(double target, std::optional<double> durationMs = std::nullopt);
    void stop();
    void reset() { setValue(0); }
    /// Stops and sets the value, clamped to 0..1: dismissed at 0, completed at 1.
    void setValue(double value);

    void addTickListener(std::function<void()> listener);
    void addStatusListener(std::function<void(ClockStatus)> listener);

private:
    struct Run;
    void start(std::unique_ptr<Run> run);
    void onTick(double nowMs);
    void notifyTick();
    void setStatus(ClockStatus status);

    QPointer<TickSource> m_ticks; // a clock that outlives its source stands still
    double m_durationMs;
    double m_value = 0;
    ClockStatus m_status = ClockStatus::Dismissed;
    std::unique_ptr<Run> m_run;
    std::vector<std::function<void()>> m_tickListeners;
    std::vector<std::function<void(ClockStatus)>> m_statusListeners;
};

} // namespace corvella
