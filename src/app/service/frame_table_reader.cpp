/*
 * Reads a sprite sheet's JSON frame table into a map from frame name to FrameLayout. framesOf
 * parses the document and picks out its "frames" array and, if asked, its step ends; readItem
 * reads each item through an ItemReader; and checkLayout rejects numbers that cannot be drawn. Any
 * missing, ill-typed or out-of-range entry throws SpriteSheetError naming the asset, the item and
 * the key. readKnotFrameTable also requires the frame names to be the image's frames numbered 1 to
 * N.
 */
#include "service/frame_table_reader.h"

#include "service/image_service.h"
#include "service/json_asset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

/// Reads the entries of one "frames" item; every failure names the asset, the item and the key.
class ItemReader {
public:
    // Holds a reference to the item, so the item must outlive the reader, as the local object in
    // readItem does.
    ItemReader(const QJsonObject &item, QString where) : m_item(item), m_where(std::move(where)) {}

    QString text(const QString &key) const {
        // entry throws when the key is missing and expect throws on the wrong kind, so the value
        // is only converted once it is known to be a string.
        const QJsonValue value = entry(m_item, key, key);
        expect(value.isString(), value, key, u"text"_s);
        return value.toString();
    }

    bool flag(const QString &key) const {
        const QJsonValue value = entry(m_item, key, key);
        expect(value.isBool(), value, key, u"true or false"_s);
        return value.toBool();
    }

    /// The numbers `names` of the object entry `key`, in that order.
    QList<double> numbers(const QString &key, std::initializer_list<QString> names) const {
        const QJsonValue value = entry(m_item, key, key);
        expect(value.isObject(), value, key, u"an object"_s);
        QList<double> result;
        for (const QString &name : names) {
            const QString path = key + u'.' + name;
            // The path joins the keys, such as frame.w, so an error names the nested entry
            // exactly.
            const QJsonValue number = entry(value.toObject(), name, path);
            expect(number.isDouble(), number, path, u"a number"_s);
            result << number.toDouble();
        }
        return result;
    }

    QRectF rect(const QString &key) const {
        const QList<double> n = numbers(key, {u"x"_s, u"y"_s, u"w"_s, u"h"_s});
        // numbers returns exactly one value per name, in the order given, so these four indexes
        // are always present.
        return QRectF(n[0], n[1], n[2], n[3]);
    }

    /// Names the item by its file name too, once that is known to be good.
    void nameItem(const QString &filename) { m_where += u" (\""_s + filename + u"\")"_s; }

private:
    QJsonValue entry(const QJsonObject &object, const QString &key, const QString &path) const {
        const auto found = object.constFind(key);
        // A missing key gives, for example, "asset: frames item 3 (\"name\") has no \"frame.w\"".
        if (found == object.constEnd())
            throw SpriteSheetError(u"%1 has no \"%2\""_s.arg(m_where, path));
        return *found;
    }

    void expect(bool ok, const QJsonValue &value, const QString &path, const QString &kind) const {
        if (!ok)
            throw SpriteSheetError(
                u"%1: \"%2\" expected %3, found %4"_s.arg(m_where, path, kind, JsonAsset::kindOf(value)));
    }

    const QJsonObject &m_item;
    QString m_where;
};

// False if any of the four values is infinite or NaN.
bool finite(const QRectF &r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

/// A layout whose numbers are all there but that cannot be drawn: an empty or endless box, or
/// a picture placed outside its own box (it would be drawn beside the element).
void checkLayout(const FrameLayout &layout, const QString &where) {
    // The finiteness check runs first, so the comparisons below never see NaN.
    const QSizeF source = layout.sourceSize;
    if (!finite(layout.frame) || !finite(layout.placement) || !std::isfinite(source.width()) ||
        !std::isfinite(source.height()))
        throw SpriteSheetError(u"%1: a number is out of range"_s.arg(where));
    const auto positive = [&](double value, const char *path) {
        // Zero and negative values both fail: a width or height of 0 would give an empty box, and
        // the scale in frameGeometry divides by sourceSize.
        if (!(value > 0))
            throw SpriteSheetError(
                u"%1: \"%2\" must be greater than 0, found %3"_s.arg(where, QString::fromLatin1(path))
                    .arg(value));
    };
    positive(layout.frame.width(), "frame.w");
    positive(layout.frame.height(), "frame.h");
    positive(layout.placement.width(), "spriteSourceSize.w");
    positive(layout.placement.height(), "spriteSourceSize.h");
    positive(source.width(), "sourceSize.w");
    positive(source.height(), "sourceSize.h");
    const QRectF box(QPointF(0, 0), source);
    // The placement must lie inside the box from (0,0) to sourceSize. With a 100 x 80 sourceSize,
    // a placement at x 10 with w 95 ends at 105 and is rejected.
    if (layout.placement.left() < 0 || layout.placement.top() < 0 || layout.placement.right() > box.right() ||
        layout.placement.bottom() > box.bottom())
        throw SpriteSheetError(
            u"%1: \"spriteSourceSize\" lies outside the %2 x %3 \"sourceSize\""_s.arg(where)
                .arg(source.width())
                .arg(source.height()));
}

std::pair<QString, FrameLayout> readItem(const QJsonValue &value, qsizetype index, const QString &asset) {
    // The item's index in "frames" counts from 0.
    const QString where = u"%1: frames item %2"_s.arg(asset).arg(index);
    if (!value.isObject())
        throw SpriteSheetError(u"%1 expected an object, found %2"_s.arg(where, JsonAsset::kindOf(value)));
    const QJsonObject item = value.toObject();
    ItemReader read(item, where);
    const QString name = read.text(u"filename"_s);
    // Called only after filename has been read as text, so every later error also names the frame.
    read.nameItem(name);
    FrameLayout layout;
    layout.frame = read.rect(u"frame"_s);
    layout.rotated = read.flag(u"rotated"_s);
    read.flag(u"trimmed"_s); // required by the format, not used
    layout.placement = read.rect(u"spriteSourceSize"_s);
    const QList<double> size = read.numbers(u"sourceSize"_s, {u"w"_s, u"h"_s});
    layout.sourceSize = QSizeF(size[0], size[1]);
    read.numbers(u"pivot"_s, {u"x"_s, u"y"_s}); // required by the format, not used
    // The reader's label is private, so the same label, with the name added, is built again here
    // for the layout check.
    checkLayout(layout, where + u" (\""_s + name + u"\")"_s);
    return {name, layout};
}

/// The whole numbers of a table's "steps"; none when any is something else.
QList<int> stepEndsOf(const QJsonObject &top) {
    QList<int> ends;
    for (const QJsonValue &v : top.value(QLatin1String("steps")).toArray()) {
        // A value that is not a number gives -1 and fails the range test. A number fails unless it
        // is a whole number from 1 to 1e6. One bad value, as in [4, 9, 2.5], drops the whole list,
        // and a table without "steps" gives an empty list.
        const double end = v.toDouble(-1);
        if (!v.isDouble() || end < 1 || end > 1e6 || end != std::floor(end))
            return {};
        ends.append(int(end));
    }
    return ends;
}

QJsonArray framesOf(const QByteArray &json, const QString &asset, QList<int> *stepEnds) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw SpriteSheetError(
            u"%1 is not valid JSON: %2 at offset %3"_s.arg(asset, error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw SpriteSheetError(u"%1: expected a JSON object at the top level"_s.arg(asset));
    const QJsonObject top = document.object();
    // The step ends are written before "frames" is checked, so the caller's list is already filled
    // even when the table then throws.
    if (stepEnds)
        *stepEnds = stepEndsOf(top);
    const auto frames = top.constFind(u"frames"_s);
    if (frames == top.constEnd())
        throw SpriteSheetError(u"%1 has no \"frames\""_s.arg(asset));
    if (!frames->isArray())
        throw SpriteSheetError(u"%1: \"frames\" expected an array, found %2"_s.arg(asset, JsonAsset::kindOf(*frames)));
    return frames->toArray();
}

} // namespace

QHash<QString, FrameLayout> readFrameTable(const QByteArray &json, const QString &asset, QList<int> *stepEnds) {
    const QJsonArray frames = framesOf(json, asset, stepEnds);
    QHash<QString, FrameLayout> table;
    // The reserve counts every item, even though duplicate names end up in fewer entries.
    table.reserve(frames.size());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        auto [name, layout] = readItem(frames.at(i), i, asset);
        table.insert(name, layout); // a later item of the same name replaces the earlier one
    }
    return table;
}

void checkNumberedFrames(const QHash<QString, FrameLayout> &table, const QString &image,
                         const QString &asset) {
    // An empty table must be rejected here, because with N of 0 the loop below would pass without
    // checking anything.
    if (table.isEmpty())
        throw SpriteSheetError(u"%1 has no frames"_s.arg(asset));
    // N distinct names that include every number from 1 to N are exactly that set.
    for (int number = 1; number <= table.size(); ++number) {
        const QString name = frameName(image, number);
        if (!table.contains(name))
            throw SpriteSheetError(
                u"%1: %2 frames, but none named \"%3\" (the frames must be %4 to %5)"_s.arg(asset)
                    .arg(table.size())
                    .arg(name, frameName(image, 1), frameName(image, int(table.size()))));
    }
}

QHash<QString, FrameLayout> readKnotFrameTable(const QByteArray &json, const QString &image,
                                               const QString &asset, QList<int> *stepEnds) {
    // Duplicate names have already collapsed into one entry, so N counts distinct names and the
    // numbering check sees the table as it will be used.
    QHash<QString, FrameLayout> table = readFrameTable(json, asset, stepEnds);
    checkNumberedFrames(table, image, asset);
    return table;
}

} // namespace corvella
