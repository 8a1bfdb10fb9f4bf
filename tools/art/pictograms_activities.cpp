// Activity pictograms: a loop of rope, an anchor, a carabiner with its rope, a fish on a hook,
// a compass and a tent.

#include "art/art_canvas.h"
#include "art/pictograms.h"
#include "art/rope_stroke.h"

#include <QPainterPath>

namespace corvella::art {

// Draws the turn once, then draws a short stretch of it again on top so that part appears to pass
// in front at the crossing. The range given to lengthNearest is the second half of the rope's
// length, where the path comes back down past (128, 150); the stretch redrawn is 30 either side of
// the returned length.
void drawBasic(QPainter &p, const QColor &) {
    // A crossing turn: up from the lower left, round the top, down to the lower right.
    QPainterPath rope(QPointF(58, 196));
    rope.cubicTo(QPointF(104, 170), QPointF(158, 140), QPointF(172, 100));
    rope.cubicTo(QPointF(186, 60), QPointF(162, 38), QPointF(128, 38));
    rope.cubicTo(QPointF(94, 38), QPointF(70, 60), QPointF(84, 100));
    rope.cubicTo(QPointF(98, 140), QPointF(152, 170), QPointF(198, 196));
    const RopeStyle style = ropeStyle(30);
    drawRope(p, rope, style);
    const qreal half = rope.length() / 2;
    const qreal cross = lengthNearest(rope, QPointF(128, 150), half, rope.length());
    drawRopeOver(p, rope, style, cross - 30, cross + 30);
}

// An anchor from bold strokes: a ring at the top, the shank starting just below the ring's bottom
// at y 71, a stock across at y 94, and curved arms from x 68 to 188.
void drawBoating(QPainter &p, const QColor &) {
    const QColor ink = pictogramInk();
    p.setBrush(Qt::NoBrush);
    p.setPen(boldPen(ink, 16));
    p.drawEllipse(QPointF(128, 56), 15, 15);
    p.drawLine(QPointF(128, 72), QPointF(128, 204));
    p.drawLine(QPointF(94, 94), QPointF(162, 94));
    QPainterPath arms(QPointF(68, 150));
    arms.cubicTo(QPointF(76, 190), QPointF(108, 206), QPointF(128, 206));
    arms.cubicTo(QPointF(148, 206), QPointF(180, 190), QPointF(188, 150));
    p.drawPath(arms);
    // The filled flukes sit at the arms' tips, x 68 and 188; the thinner round-joined pen softens
    // their corners.
    p.setPen(boldPen(ink, 6));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(68, 128), QPointF(50, 160), QPointF(86, 158)}));
    p.drawPolygon(QPolygonF({QPointF(188, 128), QPointF(206, 160), QPointF(170, 158)}));
}

namespace {

// A carabiner standing upright in its own coordinates: spine on the left, gate on the right.
void drawCarabiner(QPainter &p, const QColor &ink, const QColor &gap) {
    // The path climbs over the top bend from the gate side to the left, runs down the back, rounds
    // the lower bend and stops at (36, 50); the open stretch between (28, -44) and (36, 50) is
    // where the gate line goes.
    QPainterPath spine(QPointF(28, -44));
    spine.cubicTo(QPointF(28, -82), QPointF(-34, -82), QPointF(-34, -44));
    spine.lineTo(QPointF(-38, 50));
    spine.cubicTo(QPointF(-38, 94), QPointF(36, 94), QPointF(36, 50));
    p.setBrush(Qt::NoBrush);
    // Each part is stroked twice, a wider dark outline in a deep shade of the disc colour first,
    // then the ink on top: 26 under 18 leaves a 4-unit dark edge each side of the spine, 16 under
    // 9 leaves 3.5 each side of the gate.
    p.setPen(boldPen(shade(gap, -0.45), 26));
    p.drawPath(spine);
    p.setPen(boldPen(ink, 18));
    p.drawPath(spine);
    p.setPen(boldPen(shade(gap, -0.45), 16));
    p.drawLine(QPointF(29, -40), QPointF(35, 34));
    p.setPen(boldPen(ink, 9));
    p.drawLine(QPointF(29, -40), QPointF(35, 34));
}

} // namespace

// The order gives the layering: rope first, the carabiner over it, then the rope stretch 24 either
// side of the length nearest (170, 170) drawn again in front of everything.
void drawClimbing(QPainter &p, const QColor &disc) {
    // The rope runs through the carabiner's lower bend: behind the spine, in front of the gate.
    QPainterPath rope(QPointF(40, 96));
    rope.cubicTo(QPointF(90, 150), QPointF(110, 212), QPointF(150, 190));
    rope.cubicTo(QPointF(186, 170), QPointF(196, 130), QPointF(214, 110));
    const RopeStyle style = ropeStyle(24);
    drawRope(p, rope, style);
    p.save();
    // The carabiner's local origin moves to (128, 108) and its axes turn 20 degrees anticlockwise
    // on screen.
    p.translate(128, 108);
    p.rotate(-20);
    drawCarabiner(p, pictogramInk(), disc);
    p.restore();
    // The range here is the rope's whole length, from 0 to rope.length().
    const qreal cross = lengthNearest(rope, QPointF(170, 170), 0, rope.length());
    drawRopeOver(p, rope, style, cross - 24, cross + 24);
}

void drawFishing(QPainter &p, const QColor &disc) {
    const QColor ink = pictogramInk();
    // The fish, nose to the left, under the hook.
    QPainterPath body(QPointF(44, 164));
    body.cubicTo(QPointF(78, 118), QPointF(148, 116), QPointF(176, 158));
    // From the body's rear point at x 176 the outline opens into a forked tail reaching x 212,
    // notched in at (204, 164), and closes back along the belly.
    body.lineTo(QPointF(212, 132));
    body.lineTo(QPointF(204, 164));
    body.lineTo(QPointF(212, 196));
    body.lineTo(QPointF(176, 170));
    body.cubicTo(QPointF(148, 212), QPointF(78, 210), QPointF(44, 164));
    p.setPen(boldPen(ink, 4));
    p.setBrush(ink);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    // The eye is a dot in the disc colour, so it reads as a hole through the white body.
    p.setBrush(disc);
    p.drawEllipse(QPointF(76, 156), 8, 8);
    // Line from above, hook with its point turned up beside the fish's mouth.
    p.setBrush(Qt::NoBrush);
    p.setPen(boldPen(ink, 5));
    p.drawLine(QPointF(128, 14), QPointF(128, 42));
    p.setPen(boldPen(ink, 11));
    // The line ends at y 42 and the eyelet ring spans 42 to 58, so line, eyelet and hook shank
    // meet end to end on x 128.
    p.drawEllipse(QPointF(128, 50), 8, 8);
    QPainterPath hook(QPointF(128, 58));
    hook.lineTo(QPointF(128, 96));
    hook.cubicTo(QPointF(128, 126), QPointF(88, 126), QPointF(88, 98));
    hook.lineTo(QPointF(88, 90));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The barb triangle caps the hook's upturned end at (88, 90).
    p.drawPolygon(QPolygonF({QPointF(88, 76), QPointF(80, 96), QPointF(100, 94)}));
}

// A compass: a bold ring of radius 80 and four tick marks at 90-degree steps, each drawn in a
// rotated copy of the painter with its origin at the centre.
void drawScouting(QPainter &p, const QColor &disc) {
    const QColor ink = pictogramInk();
    const QPointF c(128, 128);
    p.setBrush(Qt::NoBrush);
    p.setPen(boldPen(ink, 14));
    p.drawEllipse(c, 80, 80);
    p.setPen(boldPen(ink, 8));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(90 * i);
        // Ticks run from 64 to 54 from the centre, inside the ring's inner edge at 80 - 7 = 73.
        p.drawLine(QPointF(0, -64), QPointF(0, -54));
        p.restore();
    }
    // Needle pointing north-east: red tip, white tail.
    p.save();
    p.translate(c);
    // The needle's up axis turns 35 degrees clockwise on screen, from north towards east.
    p.rotate(35);
    // Outline and hub use the disc colour moved half-way to black, which outlines the white tail
    // against the ring's white.
    const QColor rim = shade(disc, -0.5);
    p.setPen(QPen(rim, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawPolygon(QPolygonF({QPointF(0, -62), QPointF(17, 0), QPointF(-17, 0)}));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(0, 62), QPointF(17, 0), QPointF(-17, 0)}));
    p.setBrush(rim);
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.restore();
}

// A tent: two pole tips crossing above the apex, a ground line at y 192, a filled white triangle,
// and a darker door triangle in a shade of the disc colour.
void drawCamping(QPainter &p, const QColor &disc) {
    const QColor ink = pictogramInk();
    p.setPen(boldPen(ink, 10));
    p.drawLine(QPointF(128, 58), QPointF(110, 36));
    p.drawLine(QPointF(128, 58), QPointF(146, 36));
    p.drawLine(QPointF(40, 192), QPointF(216, 192));
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(128, 58), QPointF(200, 190), QPointF(56, 190)}));
    p.setPen(Qt::NoPen);
    p.setBrush(shade(disc, -0.35));
    // The door stops at y 188, x 100 to 156, inside the tent's base at 190, so a strip of white
    // stays below it.
    p.drawPolygon(QPolygonF({QPointF(128, 100), QPointF(156, 188), QPointF(100, 188)}));
}

} // namespace corvella::art
