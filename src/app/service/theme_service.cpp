/*
 * Decides from the display mode which of the run's two themes fills each system appearance slot,
 * and keeps each theme as a function-local static shared by reference.
 */
#include "theme_service.h"

namespace corvella {

const Theme &ThemeService::getDefaultLightTheme(const QString &displayMode) const {
    const bool light = displayMode == u"LIGHT" || displayMode == u"SYSTEM";
    return light ? defaultLightTheme() : defaultDarkTheme();
}

const Theme &ThemeService::getDefaultDarkTheme(const QString &displayMode) const {
    return displayMode == u"LIGHT" ? defaultLightTheme() : defaultDarkTheme();
}

const Theme &ThemeService::defaultLightTheme() {
    // Built at the first call. C++ makes this initialisation thread-safe, and the reference stays
    // valid for the rest of the run.
    static const Theme theme = makeLightTheme();
    return theme;
}

const Theme &ThemeService::defaultDarkTheme() {
    static const Theme theme = makeDarkTheme();
    return theme;
}

} // namespace corvella
