#pragma once
// A miniature of the app's home screen: status strip, title bar with the menu, language and
// search buttons, the tab row, and category rows with their icons. Text is drawn as rounded
// bars, as a wireframe would, so no font is needed.

#include "art/screen_palette.h"

#include <QPainter>

namespace corvella::art {

/// Logical size of the miniature screen; callers scale the painter to their picture.
inline constexpr qreal kScreenWidth = 360;
inline constexpr qreal kScreenHeight = 576;

/// Paints the whole screen into (0, 0, kScreenWidth, kScreenHeight) of the painter.
void paintPhoneScreen(QPainter &p, const ScreenPalette &palette);

} // namespace corvella::art
