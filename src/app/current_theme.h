#pragma once
// The theme every screen draws with, as one object per QML engine. The root hands it the
// display mode; it follows the system's appearance through AppTheme and, when the chosen theme
// changes, moves every colour to the new theme over a short transition instead of jumping.

#include "service/app_theme.h"
#include "service/theme.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace corvella {

/// The theme `t` of the way from `from` to `to` (0 to 1): colours mixed channel by channel,
/// alpha included; everything that is not a colour (brightness, sizes, weights) is `to`'s.
Theme blendThemes(const Theme &from, const Theme &to, qreal t);

class CurrentTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString displayMode READ displayMode WRITE setDisplayMode NOTIFY targetChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY targetChanged)
    Q_PROPERTY(corvella::Theme theme READ theme NOTIFY themeChanged)
    Q_PROPERTY(corvella::Theme target READ target NOTIFY targetChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY targetChanged)

public:
    /// How long a change of theme takes, in milliseconds.
    static constexpr int transitionMs = 200;

    /// Over the registry's ThemeService.
    explicit CurrentTheme(QObject *parent = nullptr);
    /// Over the given service, which must outlive this object.
    explicit CurrentTheme(const ThemeService &service, QObject *parent = nullptr);

    QString displayMode() const { return m_selection.displayMode(); }
    void setDisplayMode(const QString &mode) { m_selection.setDisplayMode(mode); }
    bool systemDark() const { return m_selection.systemDark(); }
    void setSystemDark(bool dark) { m_selection.setSystemDark(dark); }

    /// The theme to draw with now: the target, or a mix on the way to it.
    const Theme &theme() const { return m_shown; }
    /// The theme the display mode and the system's appearance select.
    const Theme &target() const { return m_selection.current(); }
    /// Whether the target is the dark theme (controls switch their own palette at once).
    bool dark() const { return target().dark; }

signals:
    void themeChanged();
    void targetChanged();

private:
    void onSelectionChanged();

    AppTheme m_selection;
    Theme m_shown;
    Theme m_from;
    bool m_settled = false; // a display mode has been applied; later changes are animated
    QVariantAnimation m_transition;
};

} // namespace corvella
