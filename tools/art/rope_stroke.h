#pragma once
// A drawn piece of rope: a dark outline, a light body, slanted lay marks and a soft highlight,
// so a plain path reads as laid rope even at icon size. Crossings are drawn in order: the rope
// that passes under is drawn whole first, then the part that passes over is drawn again on top.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace corvella::art {

struct RopeStyle {
    qreal width = 30;
    QColor body{0xFF, 0xF3, 0xD9};
    QColor outline{0x3E, 0x27, 0x23};
    QColor lay{0xC8, 0xA4, 0x6E};
    qreal outlineWidth = 4;
};

/// The cream rope used on every icon, scaled to the given body width.
RopeStyle ropeStyle(qreal width);
/// The same rope in another body colour (a second rope in a bend).
RopeStyle ropeStyle(qreal width, const QColor &body);

/// The whole rope along the path, with round ends.
void drawRope(QPainter &p, const QPainterPath &path, const RopeStyle &style);

/// The stretch of an already drawn rope between two lengths along its path, drawn again on top
/// so it passes over whatever was drawn since; it joins the rest of the rope without a seam.
void drawRopeOver(QPainter &p, const QPainterPath &path, const RopeStyle &style, qreal from, qreal to);

/// The length along the path, between from and to, at which the path passes closest to the
/// point: where a crossing sits, for drawRopeOver.
qreal lengthNearest(const QPainterPath &path, const QPointF &point, qreal from, qreal to);

} // namespace corvella::art
