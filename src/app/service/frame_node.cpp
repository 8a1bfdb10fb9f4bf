/*
 * Builds and refreshes the scene-graph node that draws one sprite frame. update decides whether to
 * keep, create or drop the node, and paint fills it in from frameGeometry. The node holds a shared
 * pointer to its sheet's texture, so the texture lives as long as the quad that draws with it.
 */
#include "service/frame_node.h"

#include "service/frame_geometry.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace corvella {

FrameNode::~FrameNode() {
    // The quad goes before the texture it draws with.
    delete m_image;
}

QSGNode *FrameNode::update(QSGNode *old, QQuickWindow *window, const SpriteFrame &frame, const QSizeF &size) {
    // The node handed back last time is always a FrameNode or null, because update is the only
    // place these nodes are made.
    auto *node = static_cast<FrameNode *>(old);
    if (node && node->m_frame == frame && node->m_size == size)
        return node; // nothing changed: no repaint
    const FrameGeometry geometry = frameGeometry(frame.layout(), size);
    if (!window || !frame.isValid() || geometry.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new FrameNode;
    node->paint(window, frame, size, geometry);
    return node;
}

void FrameNode::paint(QQuickWindow *window, const SpriteFrame &frame, const QSizeF &size,
                      const FrameGeometry &geometry) {
    // The texture is fetched only on the first paint or when the frame comes from another sheet;
    // between frames of one sheet only the rectangles and the matrix change.
    if (!m_frame.isValid() || m_frame.sheet() != frame.sheet()) {
        std::shared_ptr<QSGTexture> texture = frame.sheet()->textureFor(window);
        if (!m_image) {
            m_image = window->createImageNode();
            m_image->setFlag(QSGNode::OwnedByParent, false); // deleted by the destructor above
            m_image->setOwnsTexture(false);
            m_image->setFiltering(QSGTexture::Linear);
            appendChildNode(m_image);
        }
        m_image->setTexture(texture.get());
        m_texture = std::move(texture); // the previous sheet's texture may go only now
    }
    m_image->setSourceRect(geometry.source);
    m_image->setRect(geometry.target);
    setMatrix(QMatrix4x4(geometry.transform));
    m_frame = frame;
    m_size = size;
}

} // namespace corvella
