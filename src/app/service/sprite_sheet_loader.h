#pragma once
// The blocking steps of loading a sheet: read the asset, decode the image, read the frame table,
// build the sheet. ImageService runs them on a pool thread, never on the UI thread.

#include "model/sprite_sheet.h"
#include "util/asset_bundle.h"

#include <QImage>
#include <QString>

#include <memory>

namespace corvella {

/// The decoded image asset `key`. Throws std::runtime_error when it is missing or not an image.
QImage decodeImageAsset(const AssetBundle &assets, const QString &key);
/// decodeImageAsset in the pixel format the scene graph takes without converting. The knot
/// sheets are WebP, decoded straight into that format.
QImage decodeSheetImage(const AssetBundle &assets, const QString &key);
/// The frame table asset `key` read over `image`; throws SpriteSheetError or the bundle's error.
std::shared_ptr<SpriteSheet> buildSpriteSheet(const AssetBundle &assets, QImage image, const QString &key);
/// buildSpriteSheet for a sheet of the knot `knotImage`, whose frames must also be the numbered
/// set the viewer steps through.
std::shared_ptr<SpriteSheet> buildKnotSheet(const AssetBundle &assets, QImage image, const QString &key,
                                            const QString &knotImage);

} // namespace corvella
