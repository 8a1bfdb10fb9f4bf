#pragma once
// A frame of a sprite sheet at any size, drawn straight out of the sheet's texture. The
// animation viewer switches its frame on every tick; it reacts to no touch itself.

#include "model/sprite_sheet.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class TextureButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::SpriteFrame texture READ texture WRITE setTexture NOTIFY textureChanged)

public:
    explicit TextureButton(QQuickItem *parent = nullptr);
    /// Shows `frame` at `size` logical pixels.
    TextureButton(const SpriteFrame &frame, const QSizeF &size, QQuickItem *parent = nullptr);

    const SpriteFrame &texture() const { return m_frame; }
    /// Repaints only when `frame` is another frame than the one shown.
    void setTexture(const SpriteFrame &frame);

signals:
    void textureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    SpriteFrame m_frame;
};

} // namespace corvella
