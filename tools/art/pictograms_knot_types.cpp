// Knot type pictograms: two ropes joined, a bundle tied round, a rope round a post, a fixed eye
// and a rope end with a knob.

#include "art/art_canvas.h"
#include "art/pictograms.h"
#include "art/rope_stroke.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace corvella::art {

void drawBends(QPainter &p, const QColor &) {
    // Two bights linked like chain links, one rope from each side: each rope's standing part
    // runs through the middle of the other's bight.
    QPainterPath left(QPointF(34, 144));
    left.lineTo(QPointF(148, 144));
    left.arcTo(QRectF(116, 80, 64, 64), 270, 180);
    left.lineTo(QPointF(96, 80));
    QPainterPath right(QPointF(222, 112));
    right.lineTo(QPointF(108, 112));
    right.arcTo(QRectF(76, 112, 64, 64), 90, 180);
    right.lineTo(QPointF(160, 176));
    const RopeStyle a = ropeStyle(20), b = ropeStyle(20, QColor(0xFF, 0xA7, 0x26));
    drawRope(p, left, a);
    drawRope(p, right, b);
    const qreal cross = lengthNearest(left, QPointF(76, 144), 0, 100);
    drawRopeOver(p, left, a, cross - 20, cross + 20);
}

namespace {

void drawStick(QPainter &p, const QRectF &r) {
    QLinearGradient grain(r.topLeft(), r.topRight());
    grain.setColorAt(0, QColor(0xE8, 0xC0, 0x8A));
    grain.setColorAt(1, QColor(0xB7, 0x85, 0x4B));
    p.setPen(QPen(QColor(0x3E, 0x27, 0x23), 4));
    p.setBrush(grain);
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
}

} // namespace

void drawBinding(QPainter &p, const QColor &) {
    for (qreal x : {74.0, 108.0, 142.0})
        drawStick(p, QRectF(x + 4, 48, 32, 160));
    const RopeStyle style = ropeStyle(20);
    for (qreal y : {112.0, 142.0}) {
        QPainterPath turn(QPointF(68, y - 4));
        turn.cubicTo(QPointF(110, y + 6), QPointF(146, y + 6), QPointF(188, y - 4));
        drawRope(p, turn, style);
    }
    // The two ends, tied off in front and hanging down.
    QPainterPath ends(QPointF(110, 184));
    ends.cubicTo(QPointF(114, 160), QPointF(124, 146), QPointF(128, 128));
    ends.cubicTo(QPointF(132, 146), QPointF(142, 160), QPointF(146, 184));
    drawRope(p, ends, style);
}

void drawHitches(QPainter &p, const QColor &) {
    // Turns round a post seen from the front: the stretches behind the post are hidden, so the
    // rope shows as a standing part going in behind, two turns across the front, and the end
    // coming out again. Each turn's ends stop just past the post's edges, as if bending round.
    const RopeStyle style = ropeStyle(22);
    const auto piece = [&](QPointF from, QPointF c1, QPointF c2, QPointF to) {
        QPainterPath path(from);
        path.cubicTo(c1, c2, to);
        drawRope(p, path, style);
    };
    piece(QPointF(30, 78), QPointF(70, 74), QPointF(100, 80), QPointF(128, 90));
    piece(QPointF(128, 186), QPointF(160, 188), QPointF(190, 184), QPointF(220, 168));
    QLinearGradient wood(QPointF(108, 0), QPointF(148, 0));
    wood.setColorAt(0, QColor(0xD7, 0xA8, 0x6E));
    wood.setColorAt(1, QColor(0x8D, 0x5B, 0x2E));
    p.setPen(QPen(QColor(0x3E, 0x27, 0x23), 4));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(108, 34, 40, 190), 12, 12);
    for (qreal y : {94.0, 136.0})
        piece(QPointF(154, y), QPointF(138, y + 6), QPointF(118, y + 26), QPointF(102, y + 34));
}

void drawLoops(QPainter &p, const QColor &) {
    // A fixed eye: both legs run down side by side, held by a seizing.
    QPainterPath rope(QPointF(114, 214));
    rope.lineTo(QPointF(114, 140));
    rope.cubicTo(QPointF(114, 118), QPointF(62, 100), QPointF(62, 74));
    rope.cubicTo(QPointF(62, 26), QPointF(194, 26), QPointF(194, 74));
    rope.cubicTo(QPointF(194, 100), QPointF(142, 118), QPointF(142, 140));
    rope.lineTo(QPointF(142, 206));
    const RopeStyle style = ropeStyle(26);
    drawRope(p, rope, style);
    const RopeStyle seizing = ropeStyle(14);
    for (qreal y : {146.0, 164.0, 182.0}) {
        QPainterPath turn(QPointF(96, y - 2));
        turn.cubicTo(QPointF(116, y + 4), QPointF(140, y + 4), QPointF(160, y - 2));
        drawRope(p, turn, seizing);
    }
}

void drawStoppers(QPainter &p, const QColor &) {
    // A rope from the lower left ending in a round knob of turns.
    QPainterPath standing(QPointF(44, 200));
    standing.cubicTo(QPointF(80, 170), QPointF(110, 150), QPointF(140, 120));
    const RopeStyle style = ropeStyle(28);
    drawRope(p, standing, style);
    const QPointF knob(156, 100);
    p.setPen(QPen(style.outline, 5));
    p.setBrush(style.body);
    p.drawEllipse(knob, 50, 50);
    p.save();
    QPainterPath ball;
    ball.addEllipse(knob, 48, 48);
    p.setClipPath(ball);
    const RopeStyle wrap = ropeStyle(22);
    for (qreal dy : {-36.0, -12.0, 12.0, 36.0}) {
        QPainterPath turn(knob + QPointF(-60, dy + 10));
        turn.cubicTo(knob + QPointF(-20, dy - 6), knob + QPointF(20, dy - 6), knob + QPointF(60, dy + 10));
        drawRope(p, turn, wrap);
    }
    QPainterPath cross(knob + QPointF(-6, -60));
    cross.cubicTo(knob + QPointF(10, -20), knob + QPointF(10, 20), knob + QPointF(-6, 60));
    drawRope(p, cross, wrap);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.outline, 5));
    p.drawEllipse(knob, 50, 50);
}

} // namespace corvella::art
