#pragma once
// The line icons of the menu, contact and share lists and the language list's check mark.
// Draws the shapes these lists need beyond the app's shared set (a contact card, a list, a
// warning triangle, an infinity loop, a filled check circle, a box with an arrow leaving it)
// and the shared ones by name.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace corvella {

/// The names of the shapes drawn here rather than by the shared set.
QStringList menuIconNames();
/// Paints `name` into the 24 x 24 square at the origin, from this set or the shared one; false
/// when neither has it.
bool paintMenuIcon(QPainter &painter, const QString &name, const QColor &color);

class MenuIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit MenuIcon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color = Qt::black;
};

} // namespace corvella
