/*
 * Turns a knot file's JSON into a RopeModel, checking every field and throwing a ModelError whose
 * message names the knot key and the path to the bad value. readKnotFile reads the file and hands
 * its "model" object to parseModel. parseModel reads ropes, objects, crossings, tighten, friction
 * and steps through the helpers here. Each helper takes a Reader carrying the key and the current
 * path, extended with at() before any nested value is read.
 */
#include "rope/model_json.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <utility>

namespace corvella::rope {
namespace {

// Where in the model a value sits, for messages: "model.ropes[1].points[4]".
class Reader {
public:
    Reader(QString key, QString where) : m_key(std::move(key)), m_where(std::move(where)) {}

    // at() returns a new Reader and leaves this one unchanged, so one Reader serves every sibling
    // field or element. An index is added in brackets and a field after a dot.
    Reader at(const QString &field) const { return {m_key, m_where + QLatin1Char('.') + field}; }
    Reader at(qsizetype index) const { return {m_key, m_where + QStringLiteral("[%1]").arg(index)}; }

    [[noreturn]] void fail(const QString &what) const {
        throw ModelError((m_key + QStringLiteral(": ") + m_where + QStringLiteral(": ") + what).toStdString());
    }

    // Only JSON numbers pass. A string such as "3", a null or a boolean fails, as does any value
    // that is not finite.
    double number(const QJsonValue &v) const {
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            fail(QStringLiteral("expected a number"));
        return v.toDouble();
    }
    double positive(const QJsonValue &v) const {
        const double d = number(v);
        if (d <= 0)
            fail(QStringLiteral("expected a number above 0"));
        return d;
    }
    // Accepts whole numbers from 0 to count - 1: with count 5, the value 4 passes while 5, -1 and
    // 2.5 fail.
    int index(const QJsonValue &v, int count) const {
        const double d = number(v);
        if (d != std::floor(d) || d < 0 || d >= count)
            fail(QStringLiteral("expected a point index from 0 to %1").arg(count - 1));
        return int(d);
    }
    QJsonArray array(const QJsonValue &v) const {
        if (!v.isArray())
            fail(QStringLiteral("expected an array"));
        return v.toArray();
    }
    QJsonObject object(const QJsonValue &v) const {
        if (!v.isObject())
            fail(QStringLiteral("expected an object"));
        return v.toObject();
    }
    QString text(const QJsonValue &v) const {
        if (!v.isString())
            fail(QStringLiteral("expected a text"));
        return v.toString();
    }

private:
    QString m_key, m_where;
};

// Only an absent field takes the fallback. A field written as null is present, so it fails as not
// a number.
double numberOr(const QJsonObject &o, const char *field, double fallback, const Reader &r) {
    const QJsonValue v = o.value(QLatin1String(field));
    return v.isUndefined() ? fallback : r.at(QLatin1String(field)).number(v);
}

double positiveOr(const QJsonObject &o, const char *field, double fallback, const Reader &r) {
    const QJsonValue v = o.value(QLatin1String(field));
    return v.isUndefined() ? fallback : r.at(QLatin1String(field)).positive(v);
}

// An absent field fails at the object's path. A present one that is not above 0 fails at the
// field's own path.
double required(const QJsonObject &o, const char *field, const Reader &r) {
    const QJsonValue v = o.value(QLatin1String(field));
    if (v.isUndefined())
        r.fail(QStringLiteral("missing \"%1\"").arg(QLatin1String(field)));
    return r.at(QLatin1String(field)).positive(v);
}

// Two numbers give a point whose level stays at its default. A third element picks the level: a
// number fixes the height z, "O" means over and "U" under, and anything else fails.
ControlPoint parsePoint(const QJsonValue &v, const Reader &r) {
    const QString expected = QStringLiteral("expected [x, y], [x, y, \"O\"|\"U\"] or [x, y, z]");
    if (!v.isArray())
        r.fail(expected);
    const QJsonArray a = v.toArray();
    if (a.size() < 2 || a.size() > 3 || !a[0].isDouble() || !a[1].isDouble())
        r.fail(expected);
    ControlPoint p{a[0].toDouble(), a[1].toDouble()};
    if (a.size() == 3) {
        if (a[2].isDouble()) {
            p.level = Level::Fixed;
            p.z = a[2].toDouble();
        } else if (a[2] == QJsonValue(QStringLiteral("O"))) {
            p.level = Level::Over;
        } else if (a[2] == QJsonValue(QStringLiteral("U"))) {
            p.level = Level::Under;
        } else {
            r.fail(expected);
        }
    }
    return p;
}

// A missing pull means both ends are pulled. Any text other than the four names fails, and since
// fail never returns, nothing follows it.
Pull parsePull(const QJsonValue &v, const Reader &r) {
    if (v.isUndefined())
        return Pull::Both;
    const QString s = r.text(v);
    if (s == QLatin1String("both"))
        return Pull::Both;
    if (s == QLatin1String("standing"))
        return Pull::Standing;
    if (s == QLatin1String("working"))
        return Pull::Working;
    if (s == QLatin1String("none"))
        return Pull::None;
    r.fail(QStringLiteral("expected \"both\", \"standing\", \"working\" or \"none\""));
}

// QColor::fromString reads the text, and the colour comes back as red, green and blue from 0 to 1,
// so "#ff8000" gives about {1, 0.5, 0}.
Vec3 parseColour(const QJsonValue &v, const Reader &r) {
    const QColor c = QColor::fromString(r.text(v));
    if (!c.isValid())
        r.fail(QStringLiteral("expected a colour such as \"#c8553d\""));
    return {c.redF(), c.greenF(), c.blueF()};
}

Rope parseRope(const QJsonValue &v, int index, const Reader &r) {
    const QJsonObject o = r.object(v);
    Rope rope;
    const QJsonArray points = r.at(QStringLiteral("points")).array(o.value(QLatin1String("points")));
    if (points.size() < 2)
        r.at(QStringLiteral("points")).fail(QStringLiteral("a rope needs at least two points"));
    for (qsizetype i = 0; i < points.size(); ++i)
        rope.points.push_back(parsePoint(points[i], r.at(QStringLiteral("points")).at(i)));
    const int n = int(rope.points.size());
    const QJsonValue standing = o.value(QLatin1String("standingEnd"));
    if (standing.isUndefined())
        r.fail(QStringLiteral("missing \"standingEnd\""));
    // The standing end is checked against n - 1, not n, so it is at most the second-to-last point.
    // With 4 points it can be 0, 1 or 2, which always leaves at least one point beyond it.
    rope.standingEnd = r.at(QStringLiteral("standingEnd")).index(standing, n - 1);
    const QJsonValue colour = o.value(QLatin1String("colour"));
    rope.colour = colour.isUndefined() ? defaultRopeColour(index) : parseColour(colour, r.at(QStringLiteral("colour")));
    // hold and draw are optional lists of point indices from 0 to n - 1. Each element is read with
    // its own path, such as "model.ropes[0].hold[2]".
    for (auto [field, into] : {std::pair{"hold", &rope.hold}, std::pair{"draw", &rope.draw}}) {
        const QJsonValue v = o.value(QLatin1String(field));
        if (v.isUndefined())
            continue;
        const Reader at = r.at(QString::fromLatin1(field));
        const QJsonArray a = at.array(v);
        for (qsizetype i = 0; i < a.size(); ++i)
            into->push_back(at.at(i).index(a[i], n));
    }
    // drawDirection is read after draw, so a direction can be refused when the rope has no draw
    // points. The direction lies in the x-y plane, with z set to 0.
    if (const QJsonValue direction = o.value(QLatin1String("drawDirection")); !direction.isUndefined()) {
        const Reader at = r.at(QStringLiteral("drawDirection"));
        const QJsonArray a = at.array(direction);
        if (a.size() != 2 || !a[0].isDouble() || !a[1].isDouble() || (a[0].toDouble() == 0 && a[1].toDouble() == 0))
            at.fail(QStringLiteral("expected [x, y], not both zero"));
        if (rope.draw.empty())
            at.fail(QStringLiteral("a direction without \"draw\""));
        rope.drawDirection = Vec3{a[0].toDouble(), a[1].toDouble(), 0};
    }
    rope.pull = parsePull(o.value(QLatin1String("pull")), r.at(QStringLiteral("pull")));
    const QJsonValue bight = o.value(QLatin1String("bight"));
    if (!bight.isUndefined()) {
        const Reader b = r.at(QStringLiteral("bight"));
        const QJsonArray a = b.array(bight);
        if (a.size() != 3)
            b.fail(QStringLiteral("expected [start, apex, tail]"));
        rope.bightStart = b.at(0).index(a[0], n);
        rope.bightApex = b.at(1).index(a[1], n);
        rope.bightTail = b.at(2).index(a[2], n);
        // With standingEnd 1, a bight [1, 3, 5] passes, while [2, 2, 4] fails because the apex
        // must come strictly after the start.
        if (!(rope.standingEnd <= rope.bightStart && rope.bightStart < rope.bightApex && rope.bightApex < rope.bightTail))
            b.fail(QStringLiteral("expected standingEnd <= start < apex < tail"));
    }
    return rope;
}

// A missing facing means the z axis, and a text picks one axis. Three numbers are normalized, so
// [0, 3, 4] becomes [0, 0.6, 0.8]. A zero vector, any other text or any other shape fails.
Vec3 parseFacing(const QJsonValue &v, const Reader &r) {
    if (v.isUndefined())
        return {0, 0, 1};
    if (v.isString()) {
        const QString s = v.toString();
        if (s == QLatin1String("x"))
            return {1, 0, 0};
        if (s == QLatin1String("y"))
            return {0, 1, 0};
        if (s == QLatin1String("z"))
            return {0, 0, 1};
    } else if (v.isArray() && v.toArray().size() == 3) {
        const QJsonArray a = v.toArray();
        const Vec3 d{r.number(a[0]), r.number(a[1]), r.number(a[2])};
        if (length(d) > 0)
            return normalized(d);
    }
    r.fail(QStringLiteral("expected \"x\", \"y\", \"z\" or [x, y, z]"));
}

Solid parseSolid(const QJsonValue &v, const Reader &r) {
    const QJsonObject o = r.object(v);
    const QString kind = r.at(QStringLiteral("kind")).text(o.value(QLatin1String("kind")));
    Solid s;
    // The position is read before the kind is known, the same way for every kind, and each missing
    // coordinate defaults to 0.
    s.at = {numberOr(o, "x", 0, r), numberOr(o, "y", 0, r), numberOr(o, "z", 0, r)};
    if (kind == QLatin1String("post") || kind == QLatin1String("stake")) {
        s.kind = kind == QLatin1String("post") ? SolidKind::Post : SolidKind::Stake;
        s.radius = required(o, "radius", r);
        s.length = required(o, "height", r);
    } else if (kind == QLatin1String("rail") || kind == QLatin1String("log")) {
        s.kind = kind == QLatin1String("rail") ? SolidKind::Rail : SolidKind::Log;
        s.radius = required(o, "radius", r);
        s.length = required(o, "length", r);
    } else if (kind == QLatin1String("ring")) {
        s.kind = SolidKind::Ring;
        s.radius = required(o, "radius", r);
        s.tube = required(o, "tube", r);
        if (s.tube >= s.radius)
            r.at(QStringLiteral("tube")).fail(QStringLiteral("must be smaller than the radius"));
        s.facing = parseFacing(o.value(QLatin1String("facing")), r.at(QStringLiteral("facing")));
    } else if (kind == QLatin1String("cleat")) {
        s.kind = SolidKind::Cleat;
        s.radius = positiveOr(o, "radius", 0.3, r);
        s.length = required(o, "length", r);
    } else if (kind == QLatin1String("rope")) {
        s.kind = SolidKind::Rope;
        s.radius = required(o, "radius", r);
        s.length = required(o, "length", r);
        // Unlike the other kinds, a rope solid without facing lies along the y axis rather than
        // parseFacing's z default. contains() tests for absence before parseFacing sees the value.
        s.facing = o.contains(QLatin1String("facing"))
                       ? parseFacing(o.value(QLatin1String("facing")), r.at(QStringLiteral("facing")))
                       : Vec3{0, 1, 0};
        if (o.contains(QLatin1String("colour")))
            s.colour = parseColour(o.value(QLatin1String("colour")), r.at(QStringLiteral("colour")));
    } else if (kind == QLatin1String("carabiner")) {
        s.kind = SolidKind::Carabiner;
        s.radius = required(o, "width", r) / 2;
        s.length = required(o, "height", r);
        s.tube = required(o, "tube", r);
        // The width is stored halved as the radius, so this check means tube < width / 4 and
        // height > width. For example, width 2, tube 0.4 and height 3 pass.
        if (s.tube >= s.radius / 2 || s.length <= 2 * s.radius)
            r.fail(QStringLiteral("a carabiner needs tube < width / 4 and height > width"));
        s.facing = parseFacing(o.value(QLatin1String("facing")), r.at(QStringLiteral("facing")));
    } else {
        r.at(QStringLiteral("kind")).fail(QStringLiteral(
            "expected \"post\", \"rail\", \"ring\", \"stake\", \"cleat\", \"log\", \"rope\" or \"carabiner\""));
    }
    return s;
}

// "steps": [[rope, point], ..., "tightened"]: every step but the last ends where a working end
// reaches a point past its standing part; the last is the tightening.
std::vector<StepEnd> parseSteps(const QJsonValue &v, const std::vector<Rope> &ropes, const Reader &r) {
    std::vector<StepEnd> steps;
    const QJsonArray a = r.array(v);
    for (qsizetype i = 0; i < a.size(); ++i) {
        const Reader at = r.at(i);
        const bool last = i + 1 == a.size();
        // A "tightened" entry becomes a default StepEnd and is accepted only as the last entry;
        // every earlier entry must be a pair. An empty array passes and gives no steps.
        if (a[i] == QJsonValue(QStringLiteral("tightened"))) {
            if (!last)
                at.fail(QStringLiteral("only the last step ends \"tightened\""));
            steps.push_back({});
            continue;
        }
        if (last)
            at.fail(QStringLiteral("the last step must be \"tightened\""));
        const QJsonArray pair = a[i].toArray();
        if (!a[i].isArray() || pair.size() != 2)
            at.fail(QStringLiteral("expected [rope, point] or \"tightened\""));
        StepEnd end;
        // The rope index is bounded by the rope count before the rope is looked up, so the lookup
        // stays in range. The point must then lie past that rope's standing end.
        end.rope = at.at(0).index(pair[0], int(ropes.size()));
        const Rope &rope = ropes[size_t(end.rope)];
        end.point = at.at(1).index(pair[1], int(rope.points.size()));
        if (end.point <= rope.standingEnd)
            at.at(1).fail(QStringLiteral("expected a point past the standing part (above %1)").arg(rope.standingEnd));
        steps.push_back(end);
    }
    return steps;
}

} // namespace

// completeBaseName drops the folders and only the last suffix: "knots/figure.eight.json" gives
// "figure.eight".
QString knotKey(const QString &path) { return QFileInfo(path).completeBaseName(); }

// Ropes are read before steps because steps are checked against the parsed ropes' point counts and
// standing ends.
RopeModel parseModel(const QJsonObject &o, const QString &key) {
    const Reader r(key, QStringLiteral("model"));
    RopeModel m;
    // An absent radius, tighten or friction keeps the RopeModel default. tighten and friction must
    // then lie from 0 to 1, defaults included.
    m.radius = positiveOr(o, "radius", m.radius, r);
    const QJsonArray ropes = r.at(QStringLiteral("ropes")).array(o.value(QLatin1String("ropes")));
    if (ropes.isEmpty())
        r.at(QStringLiteral("ropes")).fail(QStringLiteral("a model needs at least one rope"));
    for (qsizetype i = 0; i < ropes.size(); ++i)
        m.ropes.push_back(parseRope(ropes[i], int(i), r.at(QStringLiteral("ropes")).at(i)));
    const QJsonValue objects = o.value(QLatin1String("objects"));
    if (!objects.isUndefined()) {
        const QJsonArray a = r.at(QStringLiteral("objects")).array(objects);
        for (qsizetype i = 0; i < a.size(); ++i)
            m.objects.push_back(parseSolid(a[i], r.at(QStringLiteral("objects")).at(i)));
    }
    const QJsonValue crossings = o.value(QLatin1String("crossings"));
    if (crossings.isUndefined())
        r.fail(QStringLiteral("missing \"crossings\" (write \"\" for a model without any)"));
    // simplified() trims the text and folds each run of whitespace into one space, so " a   b " is
    // stored as "a b". An empty text is allowed.
    m.crossings = r.at(QStringLiteral("crossings")).text(crossings).simplified().toStdString();
    m.tighten = numberOr(o, "tighten", m.tighten, r);
    if (m.tighten < 0 || m.tighten > 1)
        r.at(QStringLiteral("tighten")).fail(QStringLiteral("expected a number from 0 to 1"));
    m.friction = numberOr(o, "friction", m.friction, r);
    if (m.friction < 0 || m.friction > 1)
        r.at(QStringLiteral("friction")).fail(QStringLiteral("expected a number from 0 to 1"));
    const QJsonValue steps = o.value(QLatin1String("steps"));
    if (!steps.isUndefined())
        m.steps = parseSteps(steps, m.ropes, r.at(QStringLiteral("steps")));
    return m;
}

KnotSource readKnotFile(const QString &path) {
    KnotSource source;
    source.key = knotKey(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ModelError((source.key + QStringLiteral(": cannot read ") + path).toStdString());
    source.bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(source.bytes, &error);
    if (doc.isNull())
        throw ModelError(
            (source.key + QStringLiteral(": not valid JSON at offset %1: ").arg(error.offset) + error.errorString())
                .toStdString());
    if (!doc.isObject())
        throw ModelError((source.key + QStringLiteral(": expected a JSON object")).toStdString());
    // A file without "model" is not an error: the source comes back with its key and bytes and
    // without a model.
    const QJsonValue model = doc.object().value(QLatin1String("model"));
    if (!model.isUndefined()) {
        QJsonObject o = Reader(source.key, QStringLiteral("model")).object(model);
        source.model = parseModel(o, source.key);
        // The model is parsed with its steps first; then steps are removed and the rest is written
        // compactly. QJsonObject keeps its keys sorted, so these bytes follow the model's content,
        // not the file's layout, and a change to steps alone leaves them as they are.
        o.remove(QStringLiteral("steps"));
        source.pictureBytes = QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    return source;
}

} // namespace corvella::rope
