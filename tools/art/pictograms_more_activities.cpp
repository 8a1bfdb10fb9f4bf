// More activity pictograms: a house, a life ring with its grab line and a tree with a line
// round its trunk.

#include "art/art_canvas.h"
#include "art/pictograms.h"
#include "art/rope_stroke.h"

#include <QPainterPath>

namespace corvella::art {

void drawHousehold(QPainter &p, const QColor &disc) {
    const QColor ink = pictogramInk();
    // The house: a roof over a square body with a door cut out of it.
    p.setPen(boldPen(ink, 12));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(128, 40), QPointF(214, 118), QPointF(42, 118)}));
    p.drawRect(QRectF(66, 112, 124, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(shade(disc, -0.35));
    p.drawRoundedRect(QRectF(110, 146, 36, 58), 6, 6);
    p.drawRect(QRectF(80, 132, 22, 22));
    p.drawRect(QRectF(154, 132, 22, 22));
}

void drawRescue(QPainter &p, const QColor &disc) {
    const QColor ink = pictogramInk();
    const QPointF c(128, 128);
    // A life ring: white with four bands of the disc's darker colour, a line round it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 44, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(c, 64, 64);
    p.setPen(QPen(shade(disc, -0.3), 44, Qt::SolidLine, Qt::FlatCap));
    for (int k = 0; k < 4; ++k)
        p.drawArc(QRectF(c.x() - 64, c.y() - 64, 128, 128), (45 + 90 * k - 14) * 16, 28 * 16);
    const RopeStyle style = ropeStyle(12);
    QPainterPath rope;
    rope.addEllipse(c, 94, 94);
    drawRope(p, rope, style);
}

void drawArborist(QPainter &p, const QColor &disc) {
    const QColor ink = pictogramInk();
    // Canopy of three round crowns over a trunk.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(128, 78), 52, 46);
    p.drawEllipse(QPointF(84, 112), 42, 38);
    p.drawEllipse(QPointF(172, 112), 42, 38);
    p.drawRect(QRectF(114, 120, 28, 90));
    p.setBrush(shade(disc, -0.35));
    p.drawRect(QRectF(50, 206, 156, 8));
    // Two turns of a line round the trunk.
    const RopeStyle style = ropeStyle(14);
    for (double y : {150.0, 172.0}) {
        QPainterPath turn(QPointF(98, y + 6));
        turn.cubicTo(QPointF(112, y - 4), QPointF(144, y - 4), QPointF(158, y + 6));
        drawRope(p, turn, style);
    }
}

} // namespace corvella::art
