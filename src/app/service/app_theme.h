#pragma once
// The themes as QML reaches them: the theme of each appearance slot for the current display
// mode, and the one in use for the system's appearance. State objects expose one of these,
// or QML makes its own; either way the choice itself is ThemeService's.

#include "service/theme.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class ThemeService;

class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayMode READ displayMode WRITE setDisplayMode NOTIFY changed)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY changed)
    Q_PROPERTY(corvella::Theme lightTheme READ lightTheme NOTIFY changed)
    Q_PROPERTY(corvella::Theme darkTheme READ darkTheme NOTIFY changed)
    Q_PROPERTY(corvella::Theme current READ current NOTIFY changed)

public:
    /// Over the registry's ThemeService, which must be registered by then.
    explicit AppTheme(QObject *parent = nullptr);
    /// Over the given service, which must outlive this object.
    explicit AppTheme(const ThemeService &service, QObject *parent = nullptr);

    /// The `displaymode` setting text; empty until set, which selects as any unknown text does.
    QString displayMode() const { return m_displayMode; }
    void setDisplayMode(const QString &mode);
    /// Whether the system is in its dark appearance. Follows the system's palette; a value
    /// written here holds until the system's palette next changes.
    bool systemDark() const { return m_systemDark; }
    void setSystemDark(bool dark);

    const Theme &lightTheme() const;
    const Theme &darkTheme() const;
    /// The theme of the slot the system's appearance selects.
    const Theme &current() const { return m_systemDark ? darkTheme() : lightTheme(); }

    /// Whether the application palette looks dark: its text is lighter than its windows.
    static bool paletteIsDark();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ThemeService &m_service;
    QString m_displayMode;
    bool m_systemDark = false;
};

} // namespace corvella
