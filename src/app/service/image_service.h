#pragma once
// Loads the sprite sheets and image assets. The shared icon sheet is loaded once, while the
// registry makes this service, and kept for the whole run; a knot's two sheets are loaded for
// its detail screen, which releases them when it closes.
//
// Every load runs on a pool thread (reading the files, decoding the images, reading the frame
// tables), so the UI thread never waits on a decode; results arrive in QFutures. Frame tables
// are read as bytes, not through the bundle's text cache, so a released sheet leaves nothing
// behind.

#include "model/knot_sprites.h"
#include "model/sprite_sheet.h"
#include "util/asset_bundle.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

namespace corvella {

class TextureImage;

/// The name of frame `number` (counted from 1) in a knot's sheets: the asset key, "_", the
/// number with at least four digits (zeros on the left) and ".png": bowline_0007.png,
/// bowline_10000.png. Both sheets of a knot use the same names.
QString frameName(const QString &image, int number);
/// The name of an icon in the icon sheet: the icon's key followed by ".png".
QString iconFrameName(const QString &name);

class ImageService : public QObject, public std::enable_shared_from_this<ImageService> {
    Q_OBJECT

public:
    /// Reads its assets from `assets`. Make it with std::make_shared: initImageMaps yields it.
    explicit ImageService(AssetBundle assets, QObject *parent = nullptr);

    /// Loads the icon sheet, keeps its frame table and yields this service: what the registry's
    /// factory waits for. Fails with the icon sheet's failure.
    QFuture<std::shared_ptr<ImageService>> initImageMaps();
    /// The icon sheet: assets/sprites/iconsheet.png with its table iconsheet.json.
    QFuture<std::shared_ptr<SpriteSheet>> loadSpriteSheet();
    /// The tying sequence of the knot with asset key `image`: <image>.webp/.json. Fails when an
    /// asset is missing or unreadable, or the table's frames are not image_0001.png up to its
    /// count.
    QFuture<std::shared_ptr<SpriteSheet>> loadSequenceSheet(const QString &image);
    /// The full turn of the knot: <image>360.webp/.json, checked like the tying sequence. Its
    /// own pool job: the knot screen loads it only when the turn is asked for.
    QFuture<std::shared_ptr<SpriteSheet>> loadTurnSheet(const QString &image);
    /// Both sheets, decoded side by side. Fails with the tying sequence's failure, else with
    /// the turn's.
    QFuture<KnotSprites> loadSpriteSheets(const QString &image);
    /// One decoded image asset, e.g. "assets/images/dark.png". Fails when it is missing or not
    /// an image.
    QFuture<QImage> loadImage(const QString &path);

    /// The icon `name` of the icon sheet (after initImageMaps). Throws std::out_of_range when
    /// the sheet has no frame `name`.png.
    SpriteFrame knotIconFrame(const QString &name) const;
    /// A new 128 x 128 icon element showing knotIconFrame(name).
    std::unique_ptr<TextureImage> getKnotIcon(const QString &name) const;

    /// The icon sheet's frames; null before initImageMaps has completed.
    const std::shared_ptr<const SpriteSheet> &iconSheet() const { return m_imageTextures; }

private:
    /// One sheet of the knot `image`: `sheet`.webp decoded and `sheet`.json read, on the pool.
    QFuture<std::shared_ptr<SpriteSheet>> loadKnotSheet(const QString &image, const QString &sheet) const;

    AssetBundle m_assets;
    std::shared_ptr<const SpriteSheet> m_imageTextures; // set once, kept for the whole run
};

} // namespace corvella
