#pragma once
// A small line icon drawn from the app's own set of shapes (menu, search, globe, back arrow,
// heart, ...), in any colour and size, crisp at every scale. Controls take it as their
// content instead of an image file.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace corvella {

/// The names of the shapes the icon can draw.
QStringList vectorIconNames();
/// Paints the icon `name` into the 24 x 24 square at the origin; false when there is no such icon.
bool paintVectorIcon(QPainter &painter, const QString &name, const QColor &color);

class VectorIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit VectorIcon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    /// Drawn turned about its vertical axis (a back arrow in a right-to-left layout).
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void colorChanged();
    void mirroredChanged();

private:
    QString m_name;
    QColor m_color = Qt::black;
    bool m_mirrored = false;
};

} // namespace corvella
