#pragma once
// The one holder of "start a load, show nothing or the error, keep the previous value while a
// reload runs, drop a stale result". Screens bind to its properties instead of each keeping
// their own loading flags.

#include "util/when_finished.h"

#include <QFuture>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace corvella {

class AsyncValue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the state objects that load the data")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QVariant value READ value NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    /// Pending: nothing has arrived yet. Ready: a value is there (a reload may be running).
    /// Failed: the newest load failed.
    enum class Status { Pending, Ready, Failed };
    Q_ENUM(Status)

    explicit AsyncValue(QObject *parent = nullptr);

    Status status() const { return m_status; }
    bool loading() const { return m_loading; }
    const QVariant &value() const { return m_value; }
    const QString &errorText() const { return m_errorText; }

    /// Follows a new load; whatever an earlier load still delivers is dropped, and nothing is
    /// delivered once this holder is gone. Leaves the future's continuation free.
    template <class T> void track(QFuture<T> future, std::function<QVariant(const T &)> toVariant) {
        const quint64 generation = begin();
        // One handler for both outcomes: a failure inside toVariant is reported like a failed
        // load, and a load whose promise was dropped unfinished counts as failed.
        whenFinished(future, this, [this, generation, toVariant](QFuture<T> done) {
            try {
                throwIfFailed(done);
                succeed(generation, toVariant(done.result()));
            } catch (const std::exception &e) {
                fail(generation, QString::fromUtf8(e.what()));
            } catch (...) {
                fail(generation, QStringLiteral("unknown error"));
            }
        });
    }

signals:
    void changed();

private:
    quint64 begin();
    void succeed(quint64 generation, const QVariant &value);
    void fail(quint64 generation, const QString &error);

    Status m_status = Status::Pending;
    bool m_loading = false;
    QVariant m_value;
    QString m_errorText;
    quint64 m_generation = 0;
};

} // namespace corvella
