#pragma once
// The icon of the maker's other app in the menu: a rounded square with a bold emblem, shown
// 34 logical pixels wide.

#include <QImage>

namespace corvella::art {

inline constexpr int kOtherAppIconSize = 192;

QImage drawOtherAppIcon();

} // namespace corvella::art
