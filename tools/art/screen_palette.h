#pragma once
// The app's colours as the miniature screens show them, taken from the app's two themes so the
// appearance pictures look like the app in each appearance.

#include <QColor>

namespace corvella::art {

struct ScreenPalette {
    QColor background;   // surface behind the lists
    QColor statusBar;    // the system's strip above the title bar
    QColor titleBar;     // title bar and tab row
    QColor onTitleBar;   // icons and title on the title bar
    QColor tabIndicator; // line under the selected tab (the theme's secondary colour)
    QColor text;         // row titles
    QColor count;        // counts at the end of the rows (the default text colour too)
    QColor divider;      // hairline between rows
};

inline ScreenPalette lightPalette() {
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0x19, 0x76, 0xD2), QColor(0x21, 0x96, 0xF3), QColor(0xFF, 0xFF, 0xFF),
            QColor(0xFF, 0xFF, 0xFF), QColor(0x21, 0x21, 0x21), QColor(0x21, 0x21, 0x21), QColor(0xE6, 0xE6, 0xE6)};
}

// The dark title bar is black at 31/255 over the #121212 surface.
inline ScreenPalette darkPalette() {
    return {QColor(0x12, 0x12, 0x12), QColor(0x00, 0x00, 0x00), QColor(0x10, 0x10, 0x10), QColor(0xFF, 0xFF, 0xFF),
            QColor(0xB7, 0x1C, 0x1C), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0x24, 0x24, 0x24)};
}

} // namespace corvella::art
