#pragma once
// State of the app root: gates everything on the first settings load (the run's first
// database access) and holds the settings map the app is built from.

#include "util/async_value.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class SettingsService;

class CorvellaAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::AsyncValue *firstLoad READ firstLoad CONSTANT)
    Q_PROPERTY(corvella::AsyncValue *settings READ settings CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit CorvellaAppState(QObject *parent = nullptr);

    AsyncValue *firstLoad() { return &m_firstLoad; }
    /// The settings map the current build of the app uses; reloaded on every rebuild.
    AsyncValue *settings() { return &m_settings; }
    QString title() const;

    /// Reads the settings anew; the previous map stays until the new one arrives.
    Q_INVOKABLE void reload();

private:
    void switchWakeLockOff();

    SettingsService &m_settingsService;
    AsyncValue m_firstLoad;
    AsyncValue m_settings;
};

} // namespace corvella
