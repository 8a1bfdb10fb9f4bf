/*
 * Performs the blocking parts of loading a sprite sheet: reading the asset bytes, decoding the
 * image, and pairing it with its frame table. The knot variant also stores on the sheet the step
 * ends that the frame table reader collects.
 */
#include "service/sprite_sheet_loader.h"

#include "service/frame_table_reader.h"
#include "util/webp_image.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvella {

QImage decodeImageAsset(const AssetBundle &assets, const QString &key) {
    const QByteArray bytes = assets.loadBytes(key);
    // WebP bytes go to the WebP decoder; any other bytes go to QImage::fromData, which detects the
    // format itself.
    const QImage image = isWebp(bytes) ? decodeWebp(bytes) : QImage::fromData(bytes);
    // A null image covers both bytes that cannot be decoded and empty ones.
    if (image.isNull())
        throw std::runtime_error(u"cannot decode image asset %1"_s.arg(key).toStdString());
    return image;
}

QImage decodeSheetImage(const AssetBundle &assets, const QString &key) {
    // A WebP comes out in this format already: converting it costs nothing.
    return decodeImageAsset(assets, key).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::shared_ptr<SpriteSheet> buildSpriteSheet(const AssetBundle &assets, QImage image, const QString &key) {
    return std::make_shared<SpriteSheet>(std::move(image), readFrameTable(assets.loadBytes(key), key), key);
}

std::shared_ptr<SpriteSheet> buildKnotSheet(const AssetBundle &assets, QImage image, const QString &key,
                                            const QString &knotImage) {
    QList<int> stepEnds;
    auto sheet = std::make_shared<SpriteSheet>(
        std::move(image), readKnotFrameTable(assets.loadBytes(key), knotImage, key, &stepEnds), key);
    // stepEnds is filled through the pointer while the sheet is being built, so it can only be set
    // afterwards.
    sheet->setStepEnds(std::move(stepEnds));
    return sheet;
}

} // namespace corvella
