/*
 * Builds sprite frames from a decoded image and a table of named rectangles, and makes GPU
 * textures from that image. Every frame shares one SheetImage, and that image keeps at most one
 * texture per window. The image remembers each texture only through a weak pointer. Each texture
 * is owned by the shared pointers handed out by textureFor, so it lives as long as any holder
 * keeps one. The SpriteSheet constructor rejects any table entry whose stored rectangle leaves the
 * image. release drops the sheet's own references, so the memory goes once the last frame shown
 * elsewhere lets go.
 */
#include "model/sprite_sheet.h"

#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvella {

QRectF FrameLayout::storedRect() const {
    // The frame keeps the upright size, and a rotated picture occupies the swapped size in the
    // sheet. For example, a rotated frame at (10, 20) sized 30 x 40 occupies (10, 20) sized 40 x
    // 30.
    return rotated ? QRectF(frame.x(), frame.y(), frame.height(), frame.width()) : frame;
}

// --- SheetImage ---

std::shared_ptr<QSGTexture> SheetImage::textureFor(QQuickWindow *window) const {
    // The lock covers both pruning the list and appending to it, so two render threads cannot make
    // two textures for one window.
    QMutexLocker lock(&m_mutex);
    // Forget the textures whose nodes have all gone (their windows may have gone too).
    std::erase_if(m_textures, [](const auto &entry) { return entry.second.expired(); });
    // After pruning, any entry found for this window is still alive, so lock() yields a live
    // texture.
    for (const auto &[owner, texture] : m_textures)
        if (owner == window)
            return texture.lock();
    // The returned shared pointer is the only owner, and the list keeps just a weak reference to
    // it.
    std::shared_ptr<QSGTexture> made(window->createTextureFromImage(m_image));
    m_textures.emplace_back(window, made);
    return made;
}

// Neither prunes nor creates, so an expired entry is skipped and the result is an empty weak
// pointer.
std::weak_ptr<QSGTexture> SheetImage::textureIn(QQuickWindow *window) const {
    QMutexLocker lock(&m_mutex);
    for (const auto &[owner, texture] : m_textures)
        if (owner == window && !texture.expired())
            return texture;
    return {};
}

// --- SpriteFrame ---

SpriteFrame::SpriteFrame(std::shared_ptr<const SheetImage> sheet, const FrameLayout &layout)
    : d(std::make_shared<const Data>(Data{std::move(sheet), layout})) {}

const FrameLayout &SpriteFrame::layout() const {
    // A static empty layout lets an invalid frame return a reference without allocating.
    static const FrameLayout none;
    return d ? d->layout : none;
}

const std::shared_ptr<const SheetImage> &SpriteFrame::sheet() const {
    static const std::shared_ptr<const SheetImage> none;
    return d ? d->sheet : none;
}

// --- SpriteSheet ---

SpriteSheet::SpriteSheet(QImage image, const QHash<QString, FrameLayout> &table, const QString &asset)
    : m_image(std::make_shared<const SheetImage>(std::move(image))) {
    // The image rect starts at 0, so right() equals the width. In a 256-wide image, x 200 with
    // width 56 passes, and width 57 is rejected.
    const QRectF bounds(m_image->image().rect());
    m_frames.reserve(table.size());
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QRectF stored = it->storedRect();
        // A table that does not belong to its image would sample outside the texture.
        if (stored.left() < 0 || stored.top() < 0 || stored.right() > bounds.right() ||
            stored.bottom() > bounds.bottom())
            throw SpriteSheetError(
                u"%1: frame \"%2\" lies outside the %3 x %4 sheet image"_s.arg(asset, it.key())
                    .arg(bounds.width())
                    .arg(bounds.height()));
        // Each frame holds the shared image, so the image outlives the sheet while a frame is in
        // use.
        m_frames.insert(it.key(), SpriteFrame(m_image, *it));
    }
}

// squeeze frees the hash's storage as well as its entries. Frames copied out keep the image alive
// until they go.
void SpriteSheet::release() {
    m_frames.clear();
    m_frames.squeeze();
    m_image.reset();
}

} // namespace corvella
