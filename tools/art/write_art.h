#pragma once
// Draws every picture and writes it where the app and the icon-sheet packer read it.

#include <QString>
#include <QStringList>

namespace corvella::art {

/// Writes assets/images/{light,dark,system}.png and assets/icon/brenvask-icon.png under the asset
/// root, and category-icons/<name>.png under the art folder. Returns the errors, empty on success.
QStringList writeArt(const QString &assetRoot, const QString &artDir);

} // namespace corvella::art
