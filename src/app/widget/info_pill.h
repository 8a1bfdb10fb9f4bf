#pragma once
// How the information pill looks and fades: it shows at once and fades out over a second.

#include "service/theme.h"

#include <QColor>

namespace corvella::info_pill {

/// Milliseconds of the fade toward `visible`: 1 to show, 1000 to hide.
int fadeDuration(bool visible);
/// Fill and border: the theme's secondary container, or its secondary when it sets none.
QColor decorationColor(const Theme &theme);
/// The corner radius of the box.
constexpr qreal cornerRadius = 16;
/// The opacity of the whole box when shown.
constexpr qreal boxOpacity = 0.9;

} // namespace corvella::info_pill
