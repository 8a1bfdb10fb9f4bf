#pragma once
// A still icon out of the shared icon sheet. It always occupies 128 x 128 logical pixels: the
// frame's whole source-size box is stretched over that square, so icons are never letterboxed.

#include "model/sprite_sheet.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class TextureImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::SpriteFrame texture READ texture WRITE setTexture NOTIFY textureChanged)

public:
    /// The one size of every icon, in logical pixels.
    static constexpr qreal kSize = 128;

    explicit TextureImage(QQuickItem *parent = nullptr);
    explicit TextureImage(const SpriteFrame &frame, QQuickItem *parent = nullptr);

    const SpriteFrame &texture() const { return m_frame; }
    /// Repaints only when `frame` is another frame than the one shown.
    void setTexture(const SpriteFrame &frame);

signals:
    void textureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    /// Whatever size it is given, it goes back to 128 x 128.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    SpriteFrame m_frame;
};

} // namespace corvella
