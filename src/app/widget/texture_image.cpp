/*
 * Draws its sprite frame as a scene-graph node in a fixed kSize square and undoes any other size a
 * layout sets; a new frame schedules a repaint.
 */
#include "widget/texture_image.h"

#include "service/frame_node.h"

namespace corvella {

TextureImage::TextureImage(QQuickItem *parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setImplicitSize(kSize, kSize);
    setSize(QSizeF(kSize, kSize));
}

TextureImage::TextureImage(const SpriteFrame &frame, QQuickItem *parent) : TextureImage(parent) {
    m_frame = frame;
}

void TextureImage::setTexture(const SpriteFrame &frame) {
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
    emit textureChanged();
}

QSGNode *TextureImage::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    return FrameNode::update(old, window(), m_frame, QSizeF(kSize, kSize));
}

void TextureImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The test is against kSize, so the nested setSize call comes back here once with a matching
    // size and stops.
    if (newGeometry.size() != QSizeF(kSize, kSize))
        setSize(QSizeF(kSize, kSize));
}

} // namespace corvella
