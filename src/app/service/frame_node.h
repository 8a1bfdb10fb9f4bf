#pragma once
// The scene-graph node that shows one frame straight out of its sheet's texture: a textured
// quad whose source rectangle is the frame's region of the sheet, under a transform that does
// the scaling and, for a rotated frame, the quarter turn. Both the software and the hardware
// scene-graph backends draw it.

#include "model/sprite_sheet.h"

#include <QSGTransformNode>
#include <QSizeF>

#include <memory>

class QQuickWindow;
class QSGImageNode;

namespace corvella {

struct FrameGeometry;

class FrameNode : public QSGTransformNode {
public:
    ~FrameNode() override;

    /// The node to hand back from updatePaintNode for `frame` at `size`, given the node handed
    /// back last time (`old`, may be null). The same frame at the same size is left untouched;
    /// nothing to draw gives null (and deletes `old`). Call from updatePaintNode only.
    static QSGNode *update(QSGNode *old, QQuickWindow *window, const SpriteFrame &frame, const QSizeF &size);

private:
    FrameNode() = default;
    void paint(QQuickWindow *window, const SpriteFrame &frame, const QSizeF &size,
               const FrameGeometry &geometry);

    SpriteFrame m_frame; // what was painted, compared by identity
    QSizeF m_size;
    std::shared_ptr<QSGTexture> m_texture; // the sheet's texture in this window, shared
    QSGImageNode *m_image = nullptr;       // the only child
};

} // namespace corvella
