/*
 * Draws the app's shared line icons with QPainter on a 24 x 24 grid. Each name maps to a painting
 * function in a static table built on first use. A second table maps a few other names onto shapes
 * of the first, and paintVectorIcon resolves those before its lookup. VectorIcon is the QML item
 * that centres the largest square fitting its size, mirrors it on request, scales the grid onto it
 * and paints its named shape in its colour.
 */
#include "widget/vector_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

// Every shape is drawn on a 24 x 24 grid with a 2-unit line, round ends.
QPen line(const QColor &color, qreal width = 2) {
    // Round caps and joins keep line ends and corners soft; the width is in grid units, so it
    // scales with the icon.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &c, qreal width = 2) {
    // strokePath draws only the outline with this pen and ignores the painter's brush.
    p.strokePath(path, line(c, width));
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    // The first point starts the path and each later one adds a straight segment; an empty list
    // gives an empty path.
    bool first = true;
    for (const QPointF &point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return path;
}

QPainterPath heart() {
    // Two lobes and a point below, joined into one outline.
    QPainterPath lobes;
    // The lobe centres lie 8.4 apart with a radius of 4.9 each, so the circles overlap; united
    // merges them and the point into one outline, with no inner seams for the stroked variant.
    lobes.addEllipse(QPointF(7.8, 9), 4.9, 4.9);
    lobes.addEllipse(QPointF(16.2, 9), 4.9, 4.9);
    QPainterPath point = polyline({{3.3, 11}, {12, 20.5}, {20.7, 11}, {12, 8}});
    // Closing joins (12, 8) back to (3.3, 11), making the point an area the union can merge.
    point.closeSubpath();
    return lobes.united(point);
}

QPainterPath star(qreal outer, qreal inner) {
    QPainterPath path;
    // Ten vertices alternate between outer and inner radius every 36 degrees, starting straight
    // up; e.g. i = 0 with outer 9.5 gives the top tip (12, 3).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF at(12 + r * qCos(a), 12.5 + r * qSin(a));
        i ? path.lineTo(at) : path.moveTo(at);
    }
    path.closeSubpath();
    return path;
}

using Painter = std::function<void(QPainter &, const QColor &)>;

const std::map<QString, Painter> &shapes() {
    static const std::map<QString, Painter> table{
        {u"menu"_s,
         [](QPainter &p, const QColor &c) {
             for (qreal y : {6.5, 12.0, 17.5})
                 stroke(p, polyline({{4, y}, {20, y}}), c);
         }},
        {u"search"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath lens;
             lens.addEllipse(QPointF(10, 10), 5.6, 5.6);
             stroke(p, lens, c);
             // The handle is thicker, at 2.6, and starts just outside the lens at 45 degrees,
             // where 10 + 5.6 x 0.71 is about 14.
             stroke(p, polyline({{14.2, 14.2}, {20, 20}}), c, 2.6);
         }},
        {u"arrow_back"_s,
         [](QPainter &p, const QColor &c) {
             stroke(p, polyline({{5, 12}, {20, 12}}), c);
             stroke(p, polyline({{11.5, 5.5}, {5, 12}, {11.5, 18.5}}), c);
         }},
        {u"close"_s,
         [](QPainter &p, const QColor &c) {
             stroke(p, polyline({{6, 6}, {18, 18}}), c);
             stroke(p, polyline({{18, 6}, {6, 18}}), c);
         }},
        {u"language"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath globe;
             globe.addEllipse(QPointF(12, 12), 9, 9);
             QPainterPath meridian;
             // A 4 x 9 ellipse inside the 9-radius globe draws the meridian; the equator and two
             // parallels follow, with pens thinning from 1.8 to 1.4.
             meridian.addEllipse(QPointF(12, 12), 4, 9);
             stroke(p, globe, c, 1.8);
             stroke(p, meridian, c, 1.6);
             stroke(p, polyline({{3, 12}, {21, 12}}), c, 1.6);
             stroke(p, polyline({{4.6, 7.5}, {19.4, 7.5}}), c, 1.4);
             stroke(p, polyline({{4.6, 16.5}, {19.4, 16.5}}), c, 1.4);
         }},
        {u"favorite"_s, [](QPainter &p, const QColor &c) { p.fillPath(heart(), c); }},
        {u"favorite_border"_s, [](QPainter &p, const QColor &c) { stroke(p, heart(), c, 1.8); }},
        {u"check"_s,
         [](QPainter &p, const QColor &c) {
             stroke(p, polyline({{5, 12.5}, {10, 17.5}, {19, 7}}), c);
         }},
        {u"settings"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath wheel;
             wheel.addEllipse(QPointF(12, 12), 6.5, 6.5);
             // Eight 3.6-wide teeth reach from 5.5 to 10 units out, each turned 45 degrees
             // further; they overlap the 6.5-radius rim, so each union keeps one outline.
             for (int i = 0; i < 8; ++i) {
                 QTransform turn;
                 // Points are rotated first and then moved to the centre, because QTransform
                 // applies the last added operation first.
                 turn.translate(12, 12).rotate(45.0 * i);
                 QPainterPath tooth;
                 tooth.addRect(-1.8, -10, 3.6, 4.5);
                 wheel = wheel.united(turn.map(tooth));
             }
             QPainterPath hole;
             hole.addEllipse(QPointF(12, 12), 2.8, 2.8);
             // The hole is cut after all the teeth are united, so no tooth fills it.
             p.fillPath(wheel.subtracted(hole), c);
         }},
        {u"info"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath ring;
             ring.addEllipse(QPointF(12, 12), 9, 9);
             stroke(p, ring, c);
             p.setBrush(c);
             // The brush fills the dot and the empty pen keeps an outline from widening it.
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(12, 7.6), 1.3, 1.3);
             stroke(p, polyline({{12, 11}, {12, 17}}), c, 2.2);
         }},
        {u"mail"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath envelope;
             envelope.addRoundedRect(QRectF(3, 5.5, 18, 13), 1.5, 1.5);
             stroke(p, envelope, c);
             stroke(p, polyline({{3.5, 6.5}, {12, 13}, {20.5, 6.5}}), c);
         }},
        {u"share"_s,
         [](QPainter &p, const QColor &c) {
             // The lines go first so the 2.8-radius dots drawn after them cover their ends.
             stroke(p, polyline({{17.5, 5.5}, {6.5, 12}, {17.5, 18.5}}), c, 1.6);
             p.setBrush(c);
             p.setPen(Qt::NoPen);
             for (QPointF at : {QPointF(17.5, 5.5), QPointF(6.5, 12), QPointF(17.5, 18.5)})
                 p.drawEllipse(at, 2.8, 2.8);
         }},
        {u"star"_s, [](QPainter &p, const QColor &c) { p.fillPath(star(9.5, 4), c); }},
        {u"book"_s,
         [](QPainter &p, const QColor &c) {
             // The two page outlines mirror each other about x = 12 and meet the spine at its top
             // and bottom.
             stroke(p, polyline({{12, 6.5}, {7.5, 4.5}, {3, 5}, {3, 18.5}, {7.5, 18}, {12, 20}}), c, 1.8);
             stroke(p, polyline({{12, 6.5}, {16.5, 4.5}, {21, 5}, {21, 18.5}, {16.5, 18}, {12, 20}}), c, 1.8);
             stroke(p, polyline({{12, 6.5}, {12, 20}}), c, 1.8);
         }},
        {u"lightbulb"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath bulb;
             // The curves run from the neck's left side up round the globe to its right side;
             // closeSubpath adds the neck's bottom edge at y 16, and the two bars below form the
             // base.
             bulb.moveTo(9, 16);
             bulb.cubicTo(9, 13.5, 5.5, 12.5, 5.5, 9);
             bulb.cubicTo(5.5, 5.4, 8.4, 2.8, 12, 2.8);
             bulb.cubicTo(15.6, 2.8, 18.5, 5.4, 18.5, 9);
             bulb.cubicTo(18.5, 12.5, 15, 13.5, 15, 16);
             bulb.closeSubpath();
             stroke(p, bulb, c, 1.8);
             stroke(p, polyline({{9.5, 19}, {14.5, 19}}), c, 1.8);
             stroke(p, polyline({{10.5, 21.5}, {13.5, 21.5}}), c, 1.8);
         }},
        {u"apps"_s,
         [](QPainter &p, const QColor &c) {
             // A 3 x 3 grid of 4-unit squares centred at 5, 12 and 19 each way.
             for (qreal x : {5.0, 12.0, 19.0})
                 for (qreal y : {5.0, 12.0, 19.0})
                     p.fillRect(QRectF(x - 2, y - 2, 4, 4), c);
         }},
        {u"contact"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath bubble;
             bubble.addRoundedRect(QRectF(3, 4, 18, 12.5), 3, 3);
             // The tail is a second, open subpath that starts and ends on the rectangle's bottom
             // edge at y 16.5.
             bubble.moveTo(7, 16.5);
             bubble.lineTo(6, 21);
             bubble.lineTo(11.5, 16.5);
             stroke(p, bubble, c, 1.8);
             // The dots sit at the rectangle's vertical middle: 4 + 12.5 / 2 = 10.25.
             for (qreal x : {8.0, 12.0, 16.0}) {
                 p.setBrush(c);
                 p.setPen(Qt::NoPen);
                 p.drawEllipse(QPointF(x, 10.25), 1.2, 1.2);
             }
         }},
        {u"list"_s,
         [](QPainter &p, const QColor &c) {
             for (qreal y : {6.0, 12.0, 18.0}) {
                 p.fillRect(QRectF(3, y - 1.2, 2.4, 2.4), c);
                 stroke(p, polyline({{8, y}, {21, y}}), c);
             }
         }},
        {u"warning"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath sign = polyline({{12, 3}, {22, 20.5}, {2, 20.5}});
             sign.closeSubpath();
             stroke(p, sign, c, 1.8);
             stroke(p, polyline({{12, 9.5}, {12, 14.5}}), c, 2);
             p.setBrush(c);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(12, 17.6), 1.2, 1.2);
         }},
        {u"infinity"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath eight;
             // Four curves leave the centre to the right, return to it, make the left loop and
             // return again, so both loops cross at (12, 12).
             eight.moveTo(12, 12);
             eight.cubicTo(15, 7, 21, 7, 21, 12);
             eight.cubicTo(21, 17, 15, 17, 12, 12);
             eight.cubicTo(9, 7, 3, 7, 3, 12);
             eight.cubicTo(3, 17, 9, 17, 12, 12);
             stroke(p, eight, c, 1.8);
         }},
        {u"check_circle"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath disc;
             disc.addEllipse(QPointF(12, 12), 10, 10);
             // The check is cut out of the disc, so whatever lies below shows through it.
             QPainterPathStroker pen;
             pen.setWidth(2.2);
             pen.setCapStyle(Qt::RoundCap);
             pen.setJoinStyle(Qt::RoundJoin);
             // createStroke turns the check line into a 2.2-wide area with round ends, which the
             // subtraction then removes from the disc.
             p.fillPath(disc.subtracted(pen.createStroke(polyline({{7, 12.5}, {10.5, 16}, {17, 8.5}}))), c);
         }},
        {u"ios_share"_s,
         [](QPainter &p, const QColor &c) {
             // The box is open at the top between x 8.5 and 15.5, where the arrow leaves it.
             stroke(p, polyline({{8.5, 9}, {5, 9}, {5, 21}, {19, 21}, {19, 9}, {15.5, 9}}), c, 1.8);
             stroke(p, polyline({{12, 3}, {12, 15}}), c, 1.8);
             stroke(p, polyline({{8.5, 6.5}, {12, 3}, {15.5, 6.5}}), c, 1.8);
         }},
        {u"swap_horiz"_s,
         [](QPainter &p, const QColor &c) {
             stroke(p, polyline({{4, 8.5}, {19, 8.5}}), c);
             stroke(p, polyline({{15.5, 5}, {19, 8.5}, {15.5, 12}}), c);
             stroke(p, polyline({{20, 15.5}, {5, 15.5}}), c);
             stroke(p, polyline({{8.5, 12}, {5, 15.5}, {8.5, 19}}), c);
         }},
        {u"loop"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath arcs;
             // Two 150-degree arcs starting 180 degrees apart leave two 30-degree gaps; arcMoveTo
             // jumps to each start without drawing a connecting line.
             arcs.arcMoveTo(QRectF(4.5, 4.5, 15, 15), 110);
             arcs.arcTo(QRectF(4.5, 4.5, 15, 15), 110, 150);
             arcs.arcMoveTo(QRectF(4.5, 4.5, 15, 15), 290);
             arcs.arcTo(QRectF(4.5, 4.5, 15, 15), 290, 150);
             stroke(p, arcs, c);
             // Each arrowhead's tip is an arc's start; e.g. 110 degrees on the 7.5-radius circle
             // gives (12 - 2.6, 12 - 7.0), about (9.4, 5).
             stroke(p, polyline({{6.5, 2.5}, {9.4, 5}, {6.8, 8}}), c);
             stroke(p, polyline({{17.5, 21.5}, {14.6, 19}, {17.2, 16}}), c);
         }},
        {u"threesixty"_s,
         [](QPainter &p, const QColor &c) {
             // A flat ring seen from the side, open at the front, its near end an arrow
             // pointing along the turn.
             const QRectF ellipse(2, 7, 20, 10);
             QPainterPath ring;
             ring.arcMoveTo(ellipse, 300);
             // Running from 300 through 310 degrees to 250 leaves a 50-degree gap in front; the
             // arc ends near (8.6, 16.7) and the line carries it on to the arrow tip.
             ring.arcTo(ellipse, 300, 310);
             ring.lineTo(13.5, 17);
             stroke(p, ring, c, 1.8);
             stroke(p, polyline({{11, 14.5}, {13.5, 17}, {11, 19.5}}), c, 1.8);
         }},
        {u"swap_calls"_s,
         [](QPainter &p, const QColor &c) {
             // One hook rises on the left and one descends on the right, each bending toward the
             // middle; the arrowheads sit at the bends.
             stroke(p, polyline({{7, 20}, {7, 8}, {12, 4}}), c);
             stroke(p, polyline({{3.5, 11.5}, {7, 8}, {10.5, 11.5}}), c);
             stroke(p, polyline({{17, 4}, {17, 16}, {12, 20}}), c);
             stroke(p, polyline({{13.5, 12.5}, {17, 16}, {20.5, 12.5}}), c);
         }},
        {u"fullscreen"_s,
         [](QPainter &p, const QColor &c) {
             // The corner marks point outward here and inward in fullscreen_exit, where each
             // corner's elbow sits 5 units in.
             stroke(p, polyline({{4, 9}, {4, 4}, {9, 4}}), c);
             stroke(p, polyline({{15, 4}, {20, 4}, {20, 9}}), c);
             stroke(p, polyline({{20, 15}, {20, 20}, {15, 20}}), c);
             stroke(p, polyline({{9, 20}, {4, 20}, {4, 15}}), c);
         }},
        {u"fullscreen_exit"_s,
         [](QPainter &p, const QColor &c) {
             stroke(p, polyline({{4, 9}, {9, 9}, {9, 4}}), c);
             stroke(p, polyline({{15, 4}, {15, 9}, {20, 9}}), c);
             stroke(p, polyline({{20, 15}, {15, 15}, {15, 20}}), c);
             stroke(p, polyline({{9, 20}, {9, 15}, {4, 15}}), c);
         }},
        {u"play_arrow"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath play = polyline({{8, 5}, {19, 12}, {8, 19}});
             play.closeSubpath();
             p.fillPath(play, c);
         }},
        {u"pause"_s,
         [](QPainter &p, const QColor &c) {
             p.fillRect(QRectF(6.5, 5, 4, 14), c);
             p.fillRect(QRectF(13.5, 5, 4, 14), c);
         }},
        // A step forward or back: a triangle against a bar.
        {u"skip_next"_s,
         [](QPainter &p, const QColor &c) {
             // The bar stands 1.5 units right of the triangle's tip; skip_previous mirrors this.
             QPainterPath step = polyline({{6, 6}, {14.5, 12}, {6, 18}});
             step.closeSubpath();
             p.fillPath(step, c);
             p.fillRect(QRectF(16, 6, 2.5, 12), c);
         }},
        {u"skip_previous"_s,
         [](QPainter &p, const QColor &c) {
             QPainterPath step = polyline({{18, 6}, {9.5, 12}, {18, 18}});
             step.closeSubpath();
             p.fillPath(step, c);
             p.fillRect(QRectF(5.5, 6, 2.5, 12), c);
         }},
    };
    return table;
}

/// Names the screens use for shapes of the table above.
const std::map<QString, QString> &aliases() {
    // Each alias points straight at a shape name, never at another alias.
    static const std::map<QString, QString> table{
        {u"globe"_s, u"language"_s}, {u"gear"_s, u"settings"_s}, {u"envelope"_s, u"mail"_s}};
    return table;
}

} // namespace

QStringList vectorIconNames() {
    QStringList names;
    // Shape names come in the map's sorted order, followed by the aliases.
    for (const auto &[name, painter] : shapes())
        names << name;
    for (const auto &[alias, name] : aliases())
        names << alias;
    return names;
}

bool paintVectorIcon(QPainter &painter, const QString &name, const QColor &color) {
    const auto alias = aliases().find(name);
    // An alias is resolved once; any other name is looked up as given.
    const auto it = shapes().find(alias == aliases().end() ? name : alias->second);
    if (it == shapes().end())
        return false;
    it->second(painter, color);
    return true;
}

VectorIcon::VectorIcon(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setImplicitSize(24, 24);
    setAntialiasing(true);
}

void VectorIcon::setName(const QString &name) {
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    update();
}

void VectorIcon::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void VectorIcon::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
    update();
}

void VectorIcon::paint(QPainter *painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // The icon fills the largest centred square; e.g. a 48 x 30 item gets a side of 30, an offset
    // of (9, 0) and a scale of 1.25.
    const qreal side = std::min(width(), height());
    painter->translate((width() - side) / 2, (height() - side) / 2);
    if (m_mirrored) {
        // Shifting by the side before flipping x maps grid x to side - x, which keeps the flipped
        // icon inside its square.
        painter->translate(side, 0);
        painter->scale(-1, 1);
    }
    painter->scale(side / 24, side / 24);
    // Its false result is dropped, so an unknown name just leaves the item blank.
    paintVectorIcon(*painter, m_name, m_color);
}

} // namespace corvella
