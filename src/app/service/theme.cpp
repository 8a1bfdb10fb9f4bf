#include "theme.h"

namespace corvella {
namespace {

const QColor blue(0x21, 0x96, 0xF3);    // #2196F3
const QColor darkRed(0xB7, 0x1C, 0x1C); // #B71C1C
const QColor grey(0x9E, 0x9E, 0x9E);    // #9E9E9E
const QColor white(Qt::white);
const QColor black(Qt::black);

/// A style whose colour is its own when given, else the theme's default text colour.
TextStyle style(int pixelSize, int weight, qreal letterSpacing, const QColor &own, const QColor &text) {
    return TextStyle{pixelSize, weight, letterSpacing, own.isValid() ? own : text, own.isValid()};
}

/// The roles both themes share, given each theme's default text colour. The small body style
/// is left at the toolkit's default text: 14 pixels, regular, no extra spacing.
void setSharedRoles(Theme &t, const QColor &text) {
    t.titleBarIconColor = white;
    t.titleBarTitle = style(18, 600, 0.15, white, text);
    t.sliderTrackHeight = 1;
    t.headlineSmall = style(14, 700, 0.15, white, text);
    t.titleLarge = style(18, 300, 0.15, {}, text);
    t.titleMedium = style(13, 400, 0.0, grey, text);
    t.titleSmall = style(14, 400, 0.0, {}, text);
    t.bodySmall = style(14, 400, 0.0, {}, text);
}

} // namespace

Theme makeLightTheme() {
    Theme t;
    t.dark = false;
    t.primarySwatch = blue;
    t.primary = QColor(0x62, 0x00, 0xEE); // #6200EE
    t.onPrimary = white;
    t.secondary = white;
    t.onSecondary = black;
    t.secondaryContainer = blue;
    t.error = QColor(0xB0, 0x00, 0x20); // #B00020
    t.onError = white;
    t.surface = t.background = white;
    t.onSurface = t.onBackground = black;
    t.indicatorColor = blue;
    t.iconColor = blue;
    t.titleBarBackground = blue;
    t.textSelectionColor = white;
    setSharedRoles(t, black);
    t.headlineMedium = style(18, 500, 0.5, blue, black);
    t.bodyLarge = style(16, 700, 0.0, blue, black);
    t.bodyMedium = style(16, 400, 0.0, {}, black);
    return t;
}

Theme makeDarkTheme() {
    Theme t;
    t.dark = true;
    t.primarySwatch = QColor();           // the dark theme sets none
    t.primary = QColor(0xBB, 0x86, 0xFC); // #BB86FC
    t.onPrimary = black;
    t.secondary = darkRed;
    t.onSecondary = black;
    t.secondaryContainer = darkRed;
    t.error = QColor(0xCF, 0x66, 0x79); // #CF6679
    t.onError = black;
    t.surface = t.background = QColor(0x12, 0x12, 0x12); // #121212
    t.onSurface = t.onBackground = white;
    t.indicatorColor = white;
    t.iconColor = white;
    t.titleBarBackground = QColor(0, 0, 0, 31); // about 12 % black over the background
    t.textSelectionColor = darkRed;
    setSharedRoles(t, white);
    t.headlineMedium = style(18, 500, 0.5, white, white);
    t.bodyLarge = style(16, 700, 0.0, {}, white); // section headings in the plain text colour
    t.bodyMedium = style(16, 400, 0.0, QColor(0xE0, 0xE0, 0xE0), white); // #E0E0E0
    return t;
}

} // namespace corvella
