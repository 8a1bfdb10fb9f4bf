#pragma once
// The category icons: one bold pictogram per category image name, on a mid-tone disc with a
// darker rim, so each reads at 56 pixels on a white list as well as on a near-black one.

#include <QImage>
#include <QStringList>

namespace corvella::art {

inline constexpr int kCategoryIconSize = 256;

/// Every image name that has an icon, in a fixed order.
QStringList categoryIconNames();

/// The icon for an image name on a transparent square, or a null image for an unknown name.
QImage drawCategoryIcon(const QString &name);

} // namespace corvella::art
