/*
 * Draws its sprite frame as a scene-graph node stretched to the item's current size, built by
 * FrameNode::update from the previous node; a new frame or a new size schedules that call.
 */
#include "widget/texture_button.h"

#include "service/frame_node.h"

namespace corvella {

TextureButton::TextureButton(QQuickItem *parent) : QQuickItem(parent) {
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
}

TextureButton::TextureButton(const SpriteFrame &frame, const QSizeF &size, QQuickItem *parent)
    : TextureButton(parent) {
    m_frame = frame;
    setSize(size);
}

void TextureButton::setTexture(const SpriteFrame &frame) {
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
    emit textureChanged();
}

QSGNode *TextureButton::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    return FrameNode::update(old, window(), m_frame, size());
}

void TextureButton::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the node; only a change of size redraws.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

} // namespace corvella
