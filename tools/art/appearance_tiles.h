#pragma once
// The three pictures of the appearance choice: the app in light, in dark, and split diagonally
// for "follow the system".

#include <QImage>

namespace corvella::art {

enum class Appearance { Light, Dark, System };

/// Portrait picture, shown 160 logical pixels high; 480 pixels keep it sharp at three times.
inline constexpr int kTileWidth = 300;
inline constexpr int kTileHeight = 480;

QImage drawAppearanceTile(Appearance appearance);

} // namespace corvella::art
