#pragma once
// The settings service as screens reach it: a counter that grows with every notification, for
// bodies that load again on each one, and the call that sends a notification (after a
// favourite toggle, so that the root and the home tab counts refresh).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class SettingsService;

class SettingsScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    /// Over the registry's SettingsService.
    explicit SettingsScope(QObject *parent = nullptr);

    /// The number of notifications heard since this scope was made.
    int revision() const { return m_revision; }

    /// Tells every listener of the settings service that data shown elsewhere changed.
    Q_INVOKABLE void notifyListeners();

signals:
    void revisionChanged();

private:
    SettingsService &m_settings;
    int m_revision = 0;
};

} // namespace corvella
