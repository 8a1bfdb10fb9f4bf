#include "art/rope_stroke.h"

#include "art/art_canvas.h"

#include <QLineF>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace corvella::art {
namespace {

// The path as a fine polyline with the length reached at each vertex, so any point or stretch
// is found by length without asking the path again (which measures every curve each time).
class PathWalk {
public:
    explicit PathWalk(const QPainterPath &path) {
        QPointF last;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isCurveTo()) {
                const QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
                for (int k = 1; k <= 64; ++k)
                    add(cubic(last, c1, c2, end, k / 64.0));
                last = end;
                i += 2;
            } else {
                add(e);
                last = e;
            }
        }
    }

    qreal length() const { return lengths_.empty() ? 0 : lengths_.back(); }

    QPointF at(qreal s) const {
        s = std::clamp(s, 0.0, length());
        const size_t i = size_t(std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin());
        if (i == 0)
            return points_.front();
        if (i >= points_.size())
            return points_.back();
        const qreal span = lengths_[i] - lengths_[i - 1];
        const qreal t = span > 0 ? (s - lengths_[i - 1]) / span : 0;
        return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
    }

    // The stretch [from, to] as its own path: the cut points and every vertex between them.
    QPainterPath stretch(qreal from, qreal to) const {
        QPainterPath out(at(from));
        for (size_t i = 0; i < points_.size(); ++i)
            if (lengths_[i] > from && lengths_[i] < to)
                out.lineTo(points_[i]);
        out.lineTo(at(to));
        return out;
    }

private:
    static QPointF cubic(QPointF a, QPointF b, QPointF c, QPointF d, qreal t) {
        const qreal u = 1 - t;
        return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }

    void add(const QPointF &p) {
        lengths_.push_back(points_.empty() ? 0 : lengths_.back() + QLineF(points_.back(), p).length());
        points_.push_back(p);
    }

    std::vector<QPointF> points_;
    std::vector<qreal> lengths_;
};

QPen pen(const QColor &c, qreal width, Qt::PenCapStyle cap) { return QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin); }

// Lay marks sit at fixed lengths along the whole path, so a redrawn stretch matches the marks
// around it.
void drawLay(QPainter &p, const PathWalk &path, const RopeStyle &style, qreal from, qreal to) {
    const qreal step = style.width * 0.55;
    const qreal half = style.width * 0.42;
    p.setPen(pen(style.lay, std::max(1.0, style.width * 0.11), Qt::RoundCap));
    for (qreal s = std::ceil(from / step) * step; s <= to; s += step) {
        const QPointF a = path.at(s - 0.5), b = path.at(s + 0.5);
        QLineF tangent(a, b);
        if (tangent.length() < 1e-6)
            continue;
        tangent.setLength(1);
        const QPointF t = tangent.p2() - tangent.p1();
        const QPointF n(-t.y(), t.x());
        const QPointF c = path.at(s);
        p.drawLine(c + n * half - t * half * 0.55, c - n * half + t * half * 0.55);
    }
}

void drawBody(QPainter &p, const PathWalk &path, const RopeStyle &style, qreal from, qreal to,
              Qt::PenCapStyle cap) {
    const QPainterPath body = path.stretch(from, to);
    p.setPen(pen(style.body, style.width, cap));
    p.drawPath(body);
    QPainterPathStroker stroker;
    stroker.setWidth(style.width - 1);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    p.save();
    p.setClipPath(stroker.createStroke(body), Qt::IntersectClip);
    drawLay(p, path, style, from - style.width, to + style.width);
    // Light from the upper left: a pale streak along the upper-left side of the body.
    p.setPen(pen(shade(style.body, 0.6), style.width * 0.22, cap));
    p.drawPath(body.translated(-style.width * 0.17, -style.width * 0.17));
    p.restore();
}

} // namespace

qreal lengthNearest(const QPainterPath &path, const QPointF &point, qreal from, qreal to) {
    const PathWalk walk(path);
    qreal best = from, bestDistance = std::numeric_limits<qreal>::max();
    for (qreal s = from; s <= to; s += 0.5) {
        const qreal d = QLineF(walk.at(s), point).length();
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

RopeStyle ropeStyle(qreal width) {
    RopeStyle s;
    s.width = width;
    s.outlineWidth = std::max(1.5, width * 0.13);
    return s;
}

RopeStyle ropeStyle(qreal width, const QColor &body) {
    RopeStyle s = ropeStyle(width);
    s.body = body;
    s.lay = shade(body, -0.3);
    return s;
}

void drawRope(QPainter &p, const QPainterPath &path, const RopeStyle &style) {
    const PathWalk walk(path);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(style.outline, style.width + 2 * style.outlineWidth, Qt::RoundCap));
    p.drawPath(walk.stretch(0, walk.length()));
    drawBody(p, walk, style, 0, walk.length(), Qt::RoundCap);
    p.restore();
}

void drawRopeOver(QPainter &p, const QPainterPath &path, const RopeStyle &style, qreal from, qreal to) {
    const PathWalk walk(path);
    p.save();
    p.setBrush(Qt::NoBrush);
    // Flat-ended outline along the sides only; the body, reaching a little further, covers the
    // outline's cut ends where the stretch meets the rope already drawn.
    p.setPen(pen(style.outline, style.width + 2 * style.outlineWidth, Qt::FlatCap));
    p.drawPath(walk.stretch(from, to));
    const qreal reach = style.outlineWidth + 1;
    drawBody(p, walk, style, std::max(0.0, from - reach), std::min(walk.length(), to + reach), Qt::FlatCap);
    p.restore();
}

} // namespace corvella::art
