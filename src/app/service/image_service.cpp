/*
 * Builds the service's loads as pool jobs and keeps only the icon sheet. Each job captures its own
 * copy of the asset bundle and returns a QFuture. initImageMaps stores what loadSpriteSheet
 * yields, and knotIconFrame and getKnotIcon then read that stored sheet. Knot sheets go through
 * loadKnotSheet, which pairs a .webp image with a .json table of the same stem and hands the sheet
 * back without keeping it.
 */
#include "service/image_service.h"

#include "util/run_on_pool.h"

#include "service/sprite_sheet_loader.h"
#include "widget/texture_image.h"


#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

const QString kIconSheet = u"assets/sprites/iconsheet"_s;

// Path stem without extension; loadKnotSheet adds ".webp" and ".json". For example, "bowline"
// gives assets/sprites/bowline.
QString knotSheet(const QString &image) {
    return u"assets/sprites/"_s + image;
}

} // namespace

QString frameName(const QString &image, int number) {
    return image + u'_' + QString::number(number).rightJustified(4, u'0') + u".png"_s;
}

QString iconFrameName(const QString &name) {
    return name + u".png"_s;
}

ImageService::ImageService(AssetBundle assets, QObject *parent)
    : QObject(parent), m_assets(std::move(assets)) {}

// shared_from_this needs the service to be owned by a std::shared_ptr already. The captured `self`
// keeps the service alive until the sheet has arrived.
QFuture<std::shared_ptr<ImageService>> ImageService::initImageMaps() {
    // Runs where the sheet was loaded, before anyone can look the service up: the service is
    // published only once this future has its result.
    return loadSpriteSheet().then([self = shared_from_this()](const std::shared_ptr<SpriteSheet> &sheet) {
        self->m_imageTextures = sheet;
        return self;
    });
}

QFuture<std::shared_ptr<SpriteSheet>> ImageService::loadSpriteSheet() {
    // Copying m_assets into the job means the pool thread never reads this object.
    return runOnPool([assets = m_assets] {
        QImage image = decodeSheetImage(assets, kIconSheet + u".png"_s);
        return buildSpriteSheet(assets, std::move(image), kIconSheet + u".json"_s);
    });
}

QFuture<std::shared_ptr<SpriteSheet>> ImageService::loadSequenceSheet(const QString &image) {
    return loadKnotSheet(image, knotSheet(image));
}

// For example, "bowline" loads assets/sprites/bowline360, while `image` stays "bowline", so this
// sheet's frames carry the same names as the tying sequence.
QFuture<std::shared_ptr<SpriteSheet>> ImageService::loadTurnSheet(const QString &image) {
    return loadKnotSheet(image, knotSheet(image + u"360"_s));
}

QFuture<std::shared_ptr<SpriteSheet>> ImageService::loadKnotSheet(const QString &image, const QString &sheet) const {
    return runOnPool([assets = m_assets, image, sheet] {
        return buildKnotSheet(assets, decodeSheetImage(assets, sheet + u".webp"_s), sheet + u".json"_s, image);
    });
}

QFuture<KnotSprites> ImageService::loadSpriteSheets(const QString &image) {
    // Both loads start before anything waits. whenAll completes once both have finished, failed
    // ones included, so the continuation always has two futures.
    QList<QFuture<std::shared_ptr<SpriteSheet>>> loads{loadSequenceSheet(image), loadTurnSheet(image)};
    return QtFuture::whenAll(loads.begin(), loads.end()).then([](const QList<QFuture<std::shared_ptr<SpriteSheet>>> &done) {
        // result() rethrows a load's failure; the tying sequence's is the one reported first.
        KnotSprites sprites;
        sprites.sprites = done[0].result();
        sprites.sprites360 = done[1].result();
        return sprites;
    });
}

QFuture<QImage> ImageService::loadImage(const QString &path) {
    return runOnPool([assets = m_assets, path] { return decodeImageAsset(assets, path); });
}

SpriteFrame ImageService::knotIconFrame(const QString &name) const {
    const QString frame = iconFrameName(name);
    // Before initImageMaps has finished, the sheet is null, and that case reports the same
    // out_of_range as a missing frame.
    if (!m_imageTextures || !m_imageTextures->contains(frame))
        throw std::out_of_range(u"no icon \"%1\" in the icon sheet"_s.arg(frame).toStdString());
    return m_imageTextures->frame(frame);
}

// A throw from knotIconFrame leaves before any TextureImage is made.
std::unique_ptr<TextureImage> ImageService::getKnotIcon(const QString &name) const {
    return std::make_unique<TextureImage>(knotIconFrame(name));
}

} // namespace corvella
