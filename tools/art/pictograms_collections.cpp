// Collection pictograms: a grid of rope tiles, a heart and a star.

#include "art/art_canvas.h"
#include "art/pictograms.h"
#include "art/rope_stroke.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace corvella::art {

void drawAll(QPainter &p, const QColor &disc) {
    // Two-by-two grid centred on 128: origin 128 - 62 - 5 = 61, so the tiles span 61 to 123 and
    // 133 to 195 with a 10 gap.
    const qreal tile = 62, gap = 10, origin = 128 - tile - gap / 2;
    const RopeStyle style = ropeStyle(10);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row: 0 top left, 1 top right, 2 bottom left, 3
        // bottom right.
        const QRectF r(origin + (i % 2) * (tile + gap), origin + (i / 2) * (tile + gap), tile, tile);
        p.setPen(QPen(shade(disc, -0.45), 4));
        p.setBrush(QColor(0xFA, 0xFA, 0xFA));
        p.drawRoundedRect(r, 12, 12);
        // A small curl of rope on each tile, turned differently per tile.
        p.save();
        p.translate(r.center());
        // Turning about the tile centre by 0, 90, 180 and 270 degrees changes the curl's direction
        // without moving it off its tile.
        p.rotate(90 * i);
        QPainterPath curl(QPointF(-20, 16));
        curl.cubicTo(QPointF(-4, 10), QPointF(16, 0), QPointF(16, -8));
        curl.cubicTo(QPointF(16, -22), QPointF(-6, -22), QPointF(-6, -8));
        curl.cubicTo(QPointF(-6, 4), QPointF(10, 12), QPointF(20, 16));
        drawRope(p, curl, style);
        p.restore();
    }
}

void drawFavorites(QPainter &p, const QColor &disc) {
    // Symmetric about x 128: the point at (128, 206) at the bottom, the dip between the lobes at
    // (128, 70).
    QPainterPath heart(QPointF(128, 206));
    heart.cubicTo(QPointF(90, 176), QPointF(42, 140), QPointF(42, 98));
    heart.cubicTo(QPointF(42, 64), QPointF(68, 46), QPointF(92, 46));
    heart.cubicTo(QPointF(110, 46), QPointF(122, 56), QPointF(128, 70));
    heart.cubicTo(QPointF(134, 56), QPointF(146, 46), QPointF(164, 46));
    heart.cubicTo(QPointF(188, 46), QPointF(214, 64), QPointF(214, 98));
    heart.cubicTo(QPointF(214, 140), QPointF(166, 176), QPointF(128, 206));
    p.setPen(boldPen(shade(disc, -0.45), 5));
    p.setBrush(pictogramInk());
    p.drawPath(heart);
}

void drawNew(QPainter &p, const QColor &) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 92 : 40;
        // Ten points alternate radius 92 and 40, 36 degrees apart from -90 degrees, so point 0 is
        // straight up at (128, 44); the lowest outer points land near y 210, and centring on 136
        // puts the star's middle at about 127.
        const qreal angle = std::numbers::pi * (i / 5.0 - 0.5);
        star << QPointF(128 + radius * std::cos(angle), 136 + radius * std::sin(angle));
    }
    // A dark amber outline over a yellow fill; unlike the other pictograms the star ignores the
    // disc colour.
    p.setPen(boldPen(QColor(0x8D, 0x5A, 0x00), 6));
    p.setBrush(QColor(0xFF, 0xCA, 0x28));
    p.drawPolygon(star);
}

} // namespace corvella::art
