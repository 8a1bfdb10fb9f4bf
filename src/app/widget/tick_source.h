#pragma once
// Where animation clocks get their time from. In the app the window's frame clock ticks once per
// displayed frame; tests drive a manual source and move time by exact amounts, without sleeps.

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace corvella {

class TickSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// The source's current time in milliseconds.
    virtual double now() const = 0;
    /// Running clocks ask for ticks; the source ticks while anyone asks.
    void acquire();
    void release();
    int users() const { return m_users; }
    /// Calls `action` once, `ms` from now on this source's time, unless `context` is gone.
    virtual void after(double ms, QObject *context, std::function<void()> action) = 0;

signals:
    void tick(double nowMs);

protected:
    virtual void activeChanged(bool active) = 0;

private:
    int m_users = 0;
};

/// Time moves only when a test says so; every advance is one tick.
class ManualTickSource final : public TickSource {
    Q_OBJECT
public:
    using TickSource::TickSource;
    double now() const override { return m_now; }
    void advance(double ms);
    /// Ticks every `stepMs` until `ms` have passed (the last step may be shorter).
    void advanceInSteps(double ms, double stepMs);
    void after(double ms, QObject *context, std::function<void()> action) override;

protected:
    void activeChanged(bool) override {}

private:
    struct Pending {
        double at;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    double m_now = 0;
    std::vector<Pending> m_pending;
};

/// Ticks with the toolkit's animation timer, which Qt Quick drives from the window's render
/// loop: one tick per displayed frame while a clock runs.
class FrameTickSource final : public TickSource {
    Q_OBJECT
public:
    explicit FrameTickSource(QObject *parent = nullptr);
    ~FrameTickSource() override;
    double now() const override;
    void after(double ms, QObject *context, std::function<void()> action) override;

protected:
    void activeChanged(bool active) override;

private:
    class Driver;
    Driver *m_driver;
    double m_base = 0;
};

} // namespace corvella
