#pragma once
// One of the app's two themes: the named colours and text styles screens take by role, and
// the values that drive Qt Quick Controls' Material style (Material Design 2) from it.
// Screens never write a colour literal; they name a role here.

#include "service/text_style.h"

#include <QColor>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

namespace corvella {

struct Theme {
    Q_GADGET
    QML_VALUE_TYPE(theme)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor primarySwatch MEMBER primarySwatch)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
    Q_PROPERTY(QColor indicatorColor MEMBER indicatorColor)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QColor titleBarBackground MEMBER titleBarBackground)
    Q_PROPERTY(QColor titleBarIconColor MEMBER titleBarIconColor)
    Q_PROPERTY(corvella::TextStyle titleBarTitle MEMBER titleBarTitle)
    Q_PROPERTY(QColor textSelectionColor MEMBER textSelectionColor)
    Q_PROPERTY(int sliderTrackHeight MEMBER sliderTrackHeight)
    Q_PROPERTY(corvella::TextStyle headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(corvella::TextStyle headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(corvella::TextStyle titleLarge MEMBER titleLarge)
    Q_PROPERTY(corvella::TextStyle titleMedium MEMBER titleMedium)
    Q_PROPERTY(corvella::TextStyle titleSmall MEMBER titleSmall)
    Q_PROPERTY(corvella::TextStyle bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(corvella::TextStyle bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(corvella::TextStyle bodySmall MEMBER bodySmall)
    Q_PROPERTY(MaterialTheme materialTheme READ materialTheme)
    Q_PROPERTY(QColor materialPrimary READ materialPrimary)
    Q_PROPERTY(QColor materialAccent READ materialAccent)
    Q_PROPERTY(QColor materialBackground READ materialBackground)
    Q_PROPERTY(QColor materialForeground READ materialForeground)

public:
    /// The values of Material.theme (Material.Light, Material.Dark), so QML can assign it directly.
    enum MaterialTheme { Light = 0, Dark = 1 };
    Q_ENUM(MaterialTheme)

    bool dark = false;
    QColor primarySwatch; ///< invalid when the theme sets none
    QColor primary, onPrimary;
    QColor secondary, onSecondary;
    QColor secondaryContainer;
    QColor error, onError;
    QColor surface, onSurface;
    QColor background, onBackground;
    QColor indicatorColor; ///< active radio buttons, sliders and switches
    QColor iconColor;      ///< icons of the menu, contact and share lists
    QColor titleBarBackground;
    QColor titleBarIconColor; ///< also the search screen's icons
    TextStyle titleBarTitle;
    QColor textSelectionColor; ///< the text cursor, the selection and its handles
    int sliderTrackHeight = 1;

    TextStyle headlineMedium, headlineSmall;
    TextStyle titleLarge, titleMedium, titleSmall;
    TextStyle bodyLarge, bodyMedium, bodySmall;

    MaterialTheme materialTheme() const { return dark ? Dark : Light; }
    /// Material paints its tool bars in its primary colour: the title bar.
    QColor materialPrimary() const { return titleBarBackground; }
    /// Material paints checked and active controls in its accent: the indicator colour.
    QColor materialAccent() const { return indicatorColor; }
    QColor materialBackground() const { return background; }
    QColor materialForeground() const { return onBackground; }

    friend bool operator==(const Theme &, const Theme &) = default;
};

/// The light theme, built anew from its table.
Theme makeLightTheme();
/// The dark theme, built anew from its table.
Theme makeDarkTheme();

} // namespace corvella
