#pragma once
// Supplies the app's two themes and decides from the display mode setting which one fills
// the slot used in the system's light appearance and which the slot used in its dark one.

#include "service/theme.h"

#include <QString>

namespace corvella {

class ThemeService {
public:
    /// The theme for the system's light appearance: light for "LIGHT" and "SYSTEM", else dark.
    const Theme &getDefaultLightTheme(const QString &displayMode) const;
    /// The theme for the system's dark appearance: light for "LIGHT", else dark.
    const Theme &getDefaultDarkTheme(const QString &displayMode) const;

    /// The one light theme of the run, made at its first use.
    static const Theme &defaultLightTheme();
    /// The one dark theme of the run, made at its first use.
    static const Theme &defaultDarkTheme();
};

} // namespace corvella
