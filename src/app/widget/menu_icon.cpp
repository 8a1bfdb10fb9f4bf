/*
 * Draws a handful of menu icons in code on a 24-unit square grid, each a function that strokes or
 * fills paths in one colour. A static name table picks the function, and any other name goes to
 * paintVectorIcon. MenuIcon is a QML item that repaints on a change of name or colour and fits the
 * grid, centred, into the smaller side of its box.
 */
#include "widget/menu_icon.h"

#include "widget/vector_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

// Drawn on the same 24 x 24 grid and with the same round 2-unit line as the shared set.
void stroke(QPainter &p, const QPainterPath &path, const QColor &c, qreal width = 2) {
    // strokePath takes the pen as an argument, so the painter's own pen plays no part; round caps
    // and joins soften ends and corners.
    p.strokePath(path, QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath segment(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

void contactCard(QPainter &p, const QColor &c) {
    QPainterPath card;
    // The card is centred on the grid: 2.5 units clear at left and right, 4.5 at top and bottom.
    card.addRoundedRect(QRectF(2.5, 4.5, 19, 15), 2, 2);
    stroke(p, card, c, 1.8);
    // A small envelope on the card's leading half, two text lines beside it.
    QPainterPath envelope;
    envelope.addRect(QRectF(5.5, 8.5, 7, 5.5));
    stroke(p, envelope, c, 1.4);
    QPainterPath flap(QPointF(5.8, 8.8));
    flap.lineTo(9, 11.5);
    flap.lineTo(12.2, 8.8);
    stroke(p, flap, c, 1.4);
    stroke(p, segment({15, 9.5}, {18.5, 9.5}), c, 1.6);
    stroke(p, segment({15, 13}, {18.5, 13}), c, 1.6);
    stroke(p, segment({5.5, 16.5}, {18.5, 16.5}), c, 1.6);
}

void shareBox(QPainter &p, const QColor &c) {
    // An open box with an arrow leaving it upwards.
    QPainterPath box(QPointF(8.5, 9.5));
    // The top edge stops at x 8.5 and x 15.5, leaving a 7-unit gap for the shaft at x 12 to pass
    // through.
    box.lineTo(5.5, 9.5);
    box.lineTo(5.5, 21);
    box.lineTo(18.5, 21);
    box.lineTo(18.5, 9.5);
    box.lineTo(15.5, 9.5);
    stroke(p, box, c, 1.8);
    stroke(p, segment({12, 3}, {12, 14.5}), c, 1.8);
    QPainterPath head(QPointF(8.5, 6.5));
    head.lineTo(12, 3);
    head.lineTo(15.5, 6.5);
    stroke(p, head, c, 1.8);
}

void list(QPainter &p, const QColor &c) {
    for (qreal y : {6.5, 12.0, 17.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Each bullet is a filled dot with no outline, so the pen is cleared first; only the line
        // beside it is stroked.
        p.drawEllipse(QPointF(4.5, y), 1.5, 1.5);
        stroke(p, segment({8.5, y}, {20.5, y}), c);
    }
}

void warning(QPainter &p, const QColor &c) {
    QPainterPath triangle(QPointF(12, 3));
    triangle.lineTo(22, 20.5);
    triangle.lineTo(2, 20.5);
    triangle.closeSubpath();
    stroke(p, triangle, c, 1.8);
    stroke(p, segment({12, 9.5}, {12, 14.5}), c, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 17.5), 1.3, 1.3);
}

void infinity(QPainter &p, const QColor &c) {
    // One line through both loops, crossing in the middle.
    QPainterPath loop(QPointF(12, 12));
    // Each loop leaves the centre upward and comes back from below, so the line crosses itself at
    // (12, 12) like a figure eight on its side.
    loop.cubicTo(15, 7, 21.5, 7, 21.5, 12);
    loop.cubicTo(21.5, 17, 15, 17, 12, 12);
    loop.cubicTo(9, 7, 2.5, 7, 2.5, 12);
    loop.cubicTo(2.5, 17, 9, 17, 12, 12);
    stroke(p, loop, c);
}

void checkCircle(QPainter &p, const QColor &c) {
    QPainterPath disc;
    disc.addEllipse(QPointF(12, 12), 10, 10);
    QPainterPath tick(QPointF(7, 12.5));
    tick.lineTo(10.5, 16);
    tick.lineTo(17, 8.5);
    // The tick is cut out of the filled disc, so it shows whatever lies behind.
    const QPainterPathStroker stroker(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // fillPath takes the colour directly, so the disc is filled whatever pen and brush the painter
    // holds.
    p.fillPath(disc.subtracted(stroker.createStroke(tick)), c);
}

using Painter = std::function<void(QPainter &, const QColor &)>;

const std::map<QString, Painter> &shapes() {
    // The table is built on the first call. std::map keeps its keys sorted, so menuIconNames lists
    // them in QString order rather than in the order written here.
    static const std::map<QString, Painter> table{
        {u"contact_mail"_s, contactCard}, {u"list"_s, list},
        {u"warning"_s, warning},          {u"infinity"_s, infinity},
        {u"check_circle"_s, checkCircle}, {u"share_box"_s, shareBox},
    };
    return table;
}

} // namespace

QStringList menuIconNames() {
    QStringList names;
    for (const auto &[name, painter] : shapes())
        names << name;
    return names;
}

bool paintMenuIcon(QPainter &painter, const QString &name, const QColor &color) {
    const auto it = shapes().find(name);
    // A name outside the table goes to paintVectorIcon, and that call's answer becomes the return
    // value.
    if (it == shapes().end())
        return paintVectorIcon(painter, name, color);
    it->second(painter, color);
    return true;
}

MenuIcon::MenuIcon(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setImplicitSize(24, 24);
    setAntialiasing(true);
}

void MenuIcon::setName(const QString &name) {
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    update();
}

void MenuIcon::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void MenuIcon::paint(QPainter *painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // For a 48 x 30 item, side is 30, the offset is (9, 0) and the scale is 1.25, so the 24-unit
    // grid fills a 30-pixel square in the middle.
    const qreal side = std::min(width(), height());
    painter->translate((width() - side) / 2, (height() - side) / 2);
    painter->scale(side / 24, side / 24);
    paintMenuIcon(*painter, m_name, m_color);
}

} // namespace corvella
