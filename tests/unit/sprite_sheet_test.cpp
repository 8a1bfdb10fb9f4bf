// Sprite sheets: reading frame tables, frame names, where a frame lands in its element, and
// ImageService loading and releasing sheets from a generated asset folder.

#include "model/knot_sprites.h"
#include "service/frame_geometry.h"
#include "service/frame_table_reader.h"
#include "service/image_service.h"
#include "service_locator.h"
#include "support/test_support.h"
#include "widget/texture_image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

using namespace corvella;
using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace {

// Builds the x, y, w, h object used for both "frame" and "spriteSourceSize"; the values are
// doubles, so tests can pass reals such as 30.5 as well as integers.
QJsonObject rect(double x, double y, double w, double h) {
    return {{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}};
}

/// One well-formed table item; the tests below break it one key at a time.
QJsonObject item(const QString &name, QJsonObject frame = rect(0, 0, 8, 8), bool rotated = false,
                 QJsonObject placement = rect(0, 0, 8, 8), double sourceW = 8, double sourceH = 8) {
    // The defaults describe an 8 x 8 frame at the sheet origin that fills its 8 x 8 source box.
    // "trimmed" is always false and the pivot is fixed at 0.5, 0.5; the failure cases below show
    // the reader still rejects an item that lacks either of them.
    return {{u"filename"_s, name},
            {u"frame"_s, frame},
            {u"rotated"_s, rotated},
            {u"trimmed"_s, false},
            {u"spriteSourceSize"_s, placement},
            {u"sourceSize"_s, QJsonObject{{u"w"_s, sourceW}, {u"h"_s, sourceH}}},
            {u"pivot"_s, QJsonObject{{u"x"_s, 0.5}, {u"y"_s, 0.5}}}};
}

// The extra "meta" entry is a plain string, and the passing tests show the reader accepts a
// top-level key it does not use.
QByteArray table(const QJsonArray &items) {
    return QJsonDocument(QJsonObject{{u"frames"_s, items}, {u"meta"_s, u"ignored"_s}}).toJson();
}

// Returns the message of the SpriteSheetError. If the read succeeds it returns an empty string, so
// a HasSubstr check against a non-empty expected text fails instead of passing. Any other
// exception type is not caught and fails the test.
QString readFailure(const QByteArray &json) {
    try {
        readFrameTable(json, u"t.json"_s);
    } catch (const SpriteSheetError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

/// Replaces the entry `path` ("frame" or "frame.x") of `object`; an undefined value removes it.
QJsonObject with(QJsonObject object, const QString &path, const QJsonValue &value) {
    // Only the first dot splits the path. A two-part path such as "frame.h" rewrites the nested
    // object and stores it back; a one-part path edits the object itself.
    const QStringList keys = path.split(u'.');
    if (keys.size() == 2) {
        // toObject gives a copy, and an empty object when the entry is absent or is not an object.
        // The changed copy has to be assigned back for the edit to reach the item.
        object[keys[0]] = with(object[keys[0]].toObject(), keys[1], value);
        return object;
    }
    // Only an undefined value deletes the key. A null QJsonValue is stored as null, which is how
    // the "placement is null" case is built.
    if (value.isUndefined())
        object.remove(path);
    else
        object[path] = value;
    return object;
}

} // namespace

// --- frame tables ---

TEST(FrameTable, ReadsEveryKeyIntegersAndRealsAlike) {
    // The reals 30.5 and 44.25 check that non-integer sizes come through unrounded.
    const auto frames = readFrameTable(
        table({item(u"a.png"_s, rect(10, 20, 30.5, 40), true, rect(1, 2, 30.5, 40), 32, 44.25)}),
        u"t.json"_s);
    ASSERT_EQ(frames.size(), 1);
    // value() would give a default FrameLayout for a missing name; the ASSERT above rules that
    // out.
    const FrameLayout &a = frames.value(u"a.png"_s);
    EXPECT_EQ(a.frame, QRectF(10, 20, 30.5, 40));
    EXPECT_TRUE(a.rotated);
    EXPECT_EQ(a.placement, QRectF(1, 2, 30.5, 40));
    EXPECT_EQ(a.sourceSize, QSizeF(32, 44.25));
}

// Three items but only two distinct names. The second "a.png" (x 16) must replace the first (x 0),
// so the size is 2.
TEST(FrameTable, ALaterItemOfTheSameNameReplacesTheEarlierOne) {
    const auto frames = readFrameTable(
        table({item(u"a.png"_s, rect(0, 0, 8, 8)), item(u"b.png"_s), item(u"a.png"_s, rect(16, 0, 8, 8))}),
        u"t.json"_s);
    EXPECT_EQ(frames.size(), 2);
    EXPECT_EQ(frames.value(u"a.png"_s).frame, QRectF(16, 0, 8, 8));
}

// An empty "frames" array must be accepted and give an empty table rather than an error.
TEST(FrameTable, AnEmptyFramesArrayIsAnEmptyTable) {
    EXPECT_TRUE(readFrameTable(table({}), u"t.json"_s).isEmpty());
}

// One failure case: `what` labels the case and its test name, `json` is the whole document, and
// `error` is a substring the message must contain.
struct BrokenTable {
    const char *what;
    QByteArray json;
    const char *error;
};

// Lets gtest print a case by its label instead of dumping the struct's bytes.
void PrintTo(const BrokenTable &table, std::ostream *os) {
    *os << table.what;
}

class FrameTableFailure : public testing::TestWithParam<BrokenTable> {};

// Every message must contain the file name passed to the reader ("t.json") as well as the case's
// own text; both checks print the case label when they fail.
TEST_P(FrameTableFailure, NamesTheAssetAndWhatIsWrong) {
    const QString error = readFailure(GetParam().json);
    EXPECT_THAT(error.toStdString(), HasSubstr("t.json")) << GetParam().what;
    EXPECT_THAT(error.toStdString(), HasSubstr(GetParam().error)) << GetParam().what;
}

// Each built case puts a valid "ok.png" first and the broken copy of "a.png" second. Messages
// therefore refer to item 1, which checks that items are counted from 0 and that a failure after a
// good item is still found.
std::vector<BrokenTable> brokenTables() {
    const QJsonObject good = item(u"a.png"_s);
    // The lambda captures `good` by reference. `with` takes its object by value, so every case
    // starts from an unchanged item.
    auto broken = [&](const char *what, const QString &path, const QJsonValue &value, const char *error) {
        return BrokenTable{what, table({item(u"ok.png"_s), with(good, path, value)}), error};
    };
    // An undefined value makes `with` remove the key, which produces the "has no" cases.
    const QJsonValue gone(QJsonValue::Undefined);
    // The first five cases are raw texts that break the document before any item is read. The last
    // two worked examples: x 4 with w 8 ends at 12, beyond the 8-wide source box; y -1 starts
    // above it.
    return {
        {"not JSON", "{\"frames\": [", "is not valid JSON"},
        {"top level is an array", "[]", "expected a JSON object at the top level"},
        {"no frames", "{\"sprites\": []}", "has no \"frames\""},
        {"frames is an object", "{\"frames\": {}}", "\"frames\" expected an array, found object"},
        {"item is a number", "{\"frames\": [3]}", "frames item 0 expected an object, found number"},
        broken("no filename", u"filename"_s, gone, "frames item 1 has no \"filename\""),
        broken("no frame", u"frame"_s, gone, "item 1 (\"a.png\") has no \"frame\""),
        broken("no rotated", u"rotated"_s, gone, "has no \"rotated\""),
        broken("no trimmed, though unused", u"trimmed"_s, gone, "has no \"trimmed\""),
        broken("no spriteSourceSize", u"spriteSourceSize"_s, gone, "has no \"spriteSourceSize\""),
        broken("no sourceSize", u"sourceSize"_s, gone, "has no \"sourceSize\""),
        broken("no pivot, though unused", u"pivot"_s, gone, "has no \"pivot\""),
        broken("frame without h", u"frame.h"_s, gone, "has no \"frame.h\""),
        broken("sourceSize without w", u"sourceSize.w"_s, gone, "has no \"sourceSize.w\""),
        broken("pivot without y", u"pivot.y"_s, gone, "has no \"pivot.y\""),
        broken("filename is a number", u"filename"_s, 7, "\"filename\" expected text, found number"),
        broken("rotated is text", u"rotated"_s, u"true"_s, "\"rotated\" expected true or false, found text"),
        broken("trimmed is a number", u"trimmed"_s, 1, "\"trimmed\" expected true or false, found number"),
        broken("frame.x is text", u"frame.x"_s, u"10"_s, "\"frame.x\" expected a number, found text"),
        broken("placement is null", u"spriteSourceSize"_s, QJsonValue(), "expected an object, found null"),
        broken("sourceSize is an array", u"sourceSize"_s, QJsonArray{8, 8},
               "expected an object, found array"),
        broken("pivot.x is true", u"pivot.x"_s, true, "\"pivot.x\" expected a number, found boolean"),
        // Read, but nothing could be drawn from it.
        broken("frame of zero width", u"frame.w"_s, 0,
               "(\"a.png\"): \"frame.w\" must be greater than 0, found 0"),
        broken("frame of negative height", u"frame.h"_s, -8, "\"frame.h\" must be greater than 0, found -8"),
        broken("placement of zero height", u"spriteSourceSize.h"_s, 0,
               "\"spriteSourceSize.h\" must be greater than 0"),
        broken("source size of zero", u"sourceSize.w"_s, 0, "\"sourceSize.w\" must be greater than 0"),
        broken("placement beyond its box", u"spriteSourceSize.x"_s, 4,
               "\"spriteSourceSize\" lies outside the 8 x 8 \"sourceSize\""),
        broken("placement before its box", u"spriteSourceSize.y"_s, -1,
               "\"spriteSourceSize\" lies outside the 8 x 8 \"sourceSize\""),
    };
}

// gtest test names must be identifiers, so every non-alphanumeric character becomes '_'; for
// example "frame.x is text" becomes "frame_x_is_text". The labels must therefore stay distinct
// after this replacement.
INSTANTIATE_TEST_SUITE_P(Cases, FrameTableFailure, testing::ValuesIn(brokenTables()),
                         [](const testing::TestParamInfo<BrokenTable> &info) {
                             std::string name = info.param.what;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// --- the numbered frames of a knot's sheet ---

struct FrameSet {
    // Label of the case, also used for its test name.
    const char *what;
    // Frame names in table order; duplicates are kept so the reader sees both.
    QStringList names;
    const char *error; ///< empty when the set is the right one
};

void PrintTo(const FrameSet &set, std::ostream *os) {
    *os << set.what;
}

class KnotFrameTable : public testing::TestWithParam<FrameSet> {};

// The cases show that the expected names run from 1 up to the number of distinct names. "counted
// from zero" has 2 frames, so it needs 0001 and 0002, and 0002 is reported missing. "a name twice"
// has 2 distinct names, 0001 and 0002, and is accepted.
TEST_P(KnotFrameTable, TheFramesMustBeNumberedFromOneUpWithoutGaps) {
    QJsonArray items;
    for (const QString &name : GetParam().names)
        items << item(name);
    const std::string error = GetParam().error;
    try {
        // The key "bowline" and the file name "bowline360.json" are passed separately. Frame names
        // follow the key, not the file, as the last case shows.
        const auto frames = readKnotFrameTable(table(items), u"bowline"_s, u"bowline360.json"_s);
        EXPECT_EQ(error, "") << "accepted";
        // The size is compared with the count of distinct names because a repeated name replaces
        // the earlier item.
        EXPECT_EQ(frames.size(), QSet<QString>(GetParam().names.begin(), GetParam().names.end()).size());
    } catch (const SpriteSheetError &e) {
        EXPECT_THAT(e.what(), HasSubstr("bowline360.json"));
        // When the case expects success, "(accepted)" cannot occur in a real message, so an
        // unexpected throw fails here and shows the message.
        EXPECT_THAT(e.what(), HasSubstr(error.empty() ? "(accepted)" : error));
    }
}

// The "numbers without their zeros" message shows the required range: with 2 frames it must be
// bowline_0001.png to bowline_0002.png.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnotFrameTable,
    testing::Values(
        FrameSet{"one frame", {u"bowline_0001.png"_s}, ""},
        FrameSet{"three frames in any order",
                 {u"bowline_0003.png"_s, u"bowline_0001.png"_s, u"bowline_0002.png"_s},
                 ""},
        FrameSet{"a name twice", {u"bowline_0001.png"_s, u"bowline_0002.png"_s, u"bowline_0001.png"_s}, ""},
        FrameSet{"no frames", {}, "bowline360.json has no frames"},
        FrameSet{"numbers without their zeros",
                 {u"bowline_1.png"_s, u"bowline_2.png"_s},
                 "2 frames, but none named \"bowline_0001.png\" (the frames must be bowline_0001.png to "
                 "bowline_0002.png)"},
        FrameSet{"a gap",
                 {u"bowline_0001.png"_s, u"bowline_0002.png"_s, u"bowline_0004.png"_s},
                 "none named \"bowline_0003.png\""},
        FrameSet{"counted from zero",
                 {u"bowline_0000.png"_s, u"bowline_0001.png"_s},
                 "none named \"bowline_0002.png\""},
        FrameSet{"a name from elsewhere",
                 {u"bowline_0001.png"_s, u"bowline.png"_s},
                 "none named \"bowline_0002.png\""},
        FrameSet{"another knot's frames", {u"reef_knot_0001.png"_s}, "none named \"bowline_0001.png\""},
        FrameSet{"the full turn's file name in the frames",
                 {u"bowline360_0001.png"_s},
                 "none named \"bowline_0001.png\""}),
    [](const testing::TestParamInfo<FrameSet> &info) {
        // Same identifier-safe naming as the frame-table cases.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// --- frame names ---

TEST(FrameNames, NumbersHaveAtLeastFourDigits) {
    // Numbers are zero-padded to four digits, and wider numbers are kept whole: 1 gives "0001",
    // 10000 gives "10000".
    const std::pair<int, const char *> cases[] = {{1, "bowline_0001.png"},       {7, "bowline_0007.png"},
                                                  {999, "bowline_0999.png"},     {1000, "bowline_1000.png"},
                                                  {9999, "bowline_9999.png"},    {10000, "bowline_10000.png"},
                                                  {123456, "bowline_123456.png"}};
    for (const auto &[number, name] : cases)
        EXPECT_EQ(frameName(u"bowline"_s, number), QString::fromLatin1(name)) << number;
}

TEST(FrameNames, AnIconIsItsKeyFollowedByPng) {
    EXPECT_EQ(iconFrameName(u"reef_knot"_s), u"reef_knot.png"_s);
    // An empty key gives just ".png"; the icon sheet built below contains a frame of that name.
    EXPECT_EQ(iconFrameName(QString()), u".png"_s);
}

// --- geometry ---

TEST(FrameGeometry, ARotatedFrameIsDrawnFromTheTurnedRegionAndLandsUpright) {
    // The fields are given in order: source size, rotated, frame in the sheet, placement in the
    // source box. The element equals the 40 x 50 source box, so the scale is 1 and positions can
    // be compared directly.
    FrameLayout layout{QSizeF(40, 50), true, QRectF(10, 20, 30, 40), QRectF(4, 6, 30, 40)};
    const FrameGeometry g = frameGeometry(layout, QSizeF(40, 50)); // scale 1
    // The frame is 30 x 40 upright, but because it is rotated the region read from the sheet is 40
    // wide and 30 high.
    EXPECT_EQ(g.source, QRectF(10, 20, 40, 30));                   // 40 wide, 30 high at (10, 20)
    // However it is turned, the drawn rectangle has to end up exactly on the placement (4, 6, 30,
    // 40).
    EXPECT_EQ(g.transform.mapRect(g.target), layout.placement);
    // The stored picture's top-left corner is the upright picture's bottom-left corner and its
    // top-right corner the upright top-left: a clockwise turn undone.
    EXPECT_EQ(g.transform.map(g.target.topLeft()), QPointF(4, 46));
    // The placement's top-left is (4, 6) and its bottom-left is (4, 6 + 40) = (4, 46).
    EXPECT_EQ(g.transform.map(g.target.topRight()), QPointF(4, 6));
}

// The scale on each axis is the element size over the source box: 128 / 256 = 0.5, 128 / 200 =
// 0.64, 128 / 100 = 1.28.
TEST(FrameGeometry, TheSourceBoxIsStretchedOverTheElement) {
    const struct {
        QSizeF source;
        double sx, sy;
    } cases[] = {{QSizeF(256, 256), 0.5, 0.5}, {QSizeF(200, 100), 0.64, 1.28}, {QSizeF(128, 128), 1, 1}};
    for (const auto &c : cases) {
        // The frame rect is the region in the sheet and the placement is the position inside the
        // source box. With a 200 x 100 box, the placement (10, 30, 50, 20) maps to (6.4, 38.4, 32,
        // 25.6).
        FrameLayout layout{c.source, false, QRectF(3, 5, 50, 20), QRectF(10, 30, 50, 20)};
        const FrameGeometry g = frameGeometry(layout, QSizeF(128, 128));
        EXPECT_EQ(g.source, layout.frame);
        EXPECT_DOUBLE_EQ(g.transform.m11(), c.sx) << c.source.width();
        EXPECT_DOUBLE_EQ(g.transform.m22(), c.sy) << c.source.height();
        // The trimmed picture keeps its place inside the box: trimmed borders stay empty.
        EXPECT_EQ(g.transform.mapRect(g.target), QRectF(10 * c.sx, 30 * c.sy, 50 * c.sx, 20 * c.sy));
    }
}

TEST(FrameGeometry, AnEmptyBoxOrElementDrawsNothing) {
    // Zero width in the source box must give an empty geometry, and so must zero height in the
    // element (next check).
    const FrameLayout layout{QSizeF(0, 10), false, QRectF(0, 0, 4, 4), QRectF(0, 0, 4, 4)};
    EXPECT_TRUE(frameGeometry(layout, QSizeF(128, 128)).isEmpty());
    EXPECT_TRUE(frameGeometry({QSizeF(4, 4), false, QRectF(0, 0, 4, 4), QRectF(0, 0, 4, 4)}, QSizeF(0, 10))
                    .isEmpty());
}

// --- sheets ---

TEST(SpriteSheet, AFrameMustLieInsideItsImageTurnedAsStored) {
    // The pixels are never read; only the 50 x 40 size matters to the bounds check.
    const QImage image(50, 40, QImage::Format_ARGB32_Premultiplied);
    // Rotated, 30 x 40 upright is stored 40 x 30: fits at (10, 10).
    FrameLayout rotated{QSizeF(30, 40), true, QRectF(10, 10, 30, 40), QRectF(0, 0, 30, 40)};
    EXPECT_NO_THROW(SpriteSheet(image, {{u"r.png"_s, rotated}}));
    rotated.rotated = false;
    try {
        // The optional third argument is the file name, which starts the error message.
        SpriteSheet(image, {{u"r.png"_s, rotated}}, u"s.json"_s);
        ADD_FAILURE() << "an upright 30 x 40 frame does not fit at (10, 10)";
    } catch (const SpriteSheetError &e) {
        EXPECT_THAT(e.what(), HasSubstr("s.json: frame \"r.png\" lies outside the 50 x 40 sheet image"));
    }
}

TEST(SpriteSheet, ReleaseFreesTheImageOnceNoFrameIsShownAnyMore) {
    // The placement is left as a default QRectF; this constructor accepts it, and only the frame
    // rect is checked against the image.
    auto sheet = std::make_shared<SpriteSheet>(
        QImage(64, 64, QImage::Format_ARGB32_Premultiplied),
        QHash<QString, FrameLayout>{{u"a.png"_s, {QSizeF(8, 8), false, QRectF(0, 0, 8, 8), {}}}});
    // A weak pointer watches the pixels without keeping them alive.
    std::weak_ptr<const SheetImage> image = sheet->image();
    // A frame handed out by the sheet holds its own share of the sheet image.
    SpriteFrame shown = sheet->frame(u"a.png"_s);

    // Release empties the frame table and drops the sheet's pointer to the image, but the frame in
    // `shown` still holds the pixels; they are freed only once that frame is reset.
    sheet->release();
    EXPECT_EQ(sheet->frameCount(), 0);
    EXPECT_EQ(sheet->image(), nullptr);
    EXPECT_FALSE(image.expired()) << "a frame still on screen keeps its sheet's pixels";
    shown = SpriteFrame();
    EXPECT_TRUE(image.expired());
}

// --- ImageService over a generated asset folder ---

namespace {

/// The image file of sheet `name`: the icon sheet is a PNG, a knot's sheets are WebP.
QString imageFile(const QString &name) {
    // The icon sheet is a PNG and every other sheet is a WebP. The loading-order test below relies
    // on these file names.
    return name + (name == u"iconsheet"_s ? u".png"_s : u".webp"_s);
}

/// Writes a sheet image of `size`, red in its top left 8 x 8 pixels and transparent elsewhere,
/// and a table of `items` under assets/sprites/<name>.
void writeSheet(const QString &root, const QString &name, QSize size, const QJsonArray &items) {
    // Every sheet uses the same folder, so creating it again for each sheet does nothing new.
    QDir(root).mkpath(u"assets/sprites"_s);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The red square covers pixels 0 to 7; the decoding test checks (7, 7) for red and (8, 8) for
    // transparency.
    QPainter(&image).fillRect(0, 0, 8, 8, Qt::red);
    // With no format given, save picks the format from the file suffix; 100 is the quality
    // argument.
    ASSERT_TRUE(image.save(root + u"/assets/sprites/"_s + imageFile(name), nullptr, 100));
    QFile json(root + u"/assets/sprites/"_s + name + u".json"_s);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    // The file is closed when `json` goes out of scope, so the table is complete on disk before
    // any service reads it.
    json.write(table(items));
}

// Builds items named from 1 up to count for `key`, which is the numbered set the knot reader
// requires.
QJsonArray frames(const QString &key, int count) {
    QJsonArray items;
    for (int n = 1; n <= count; ++n)
        items << item(frameName(key, n));
    return items;
}

class ImageServiceTest : public testing::Test {
protected:
    // Builds a complete folder: an icon sheet with frames "bowline.png" (source box 256 x 256) and
    // ".png", a 3-frame "bowline" sheet and a 5-frame "bowline360" sheet whose frames are also
    // named after "bowline". Tests call SetUp again to rewrite all of these in the same directory.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeSheet(
            root(), u"iconsheet"_s, {64, 64},
            {item(u"bowline.png"_s, rect(0, 0, 8, 8), false, rect(0, 0, 8, 8), 256, 256), item(u".png"_s)});
        writeSheet(root(), u"bowline"_s, {32, 32}, frames(u"bowline"_s, 3));
        writeSheet(root(), u"bowline360"_s, {32, 32}, frames(u"bowline"_s, 5));
    }
    QString root() const { return dir.path(); }
    // Each call returns a new service over the same folder, so no loaded sheet carries over from
    // an earlier call.
    std::shared_ptr<ImageService> service() { return std::make_shared<ImageService>(AssetBundle(root())); }

    // The temporary folder is deleted when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImageServiceTest, InitLoadsTheIconSheetAndYieldsTheService) {
    const auto images = service();
    // The future resolves to the very service it was started on.
    EXPECT_EQ(test::await(images->initImageMaps()), images);
    // Two frames: "bowline.png" and ".png".
    EXPECT_EQ(images->iconSheet()->frameCount(), 2);

    const auto icon = images->getKnotIcon(u"bowline"_s);
    EXPECT_EQ(icon->texture(), images->iconSheet()->frame(u"bowline.png"_s));
    // The icon is 128 x 128, which matches neither the 8 x 8 frame nor the 256 x 256 source box.
    EXPECT_EQ(icon->size(), QSizeF(128, 128));
    EXPECT_EQ(images->knotIconFrame(QString()), images->iconSheet()->frame(u".png"_s));
    // A key with no icon frame throws std::out_of_range.
    EXPECT_THROW(images->getKnotIcon(u"granny"_s), std::out_of_range);
}

TEST_F(ImageServiceTest, TheRegistryCountsTheServiceReadyOnceTheIconSheetIsIn) {
    ServiceLocator registry;
    // The registry takes a factory that returns the init future; whenAllReady waits for every
    // registered future.
    registry.registerAsync<ImageService>([this] { return service()->initImageMaps(); });
    test::await(registry.whenAllReady());
    EXPECT_TRUE(registry.lookup<ImageService>().iconSheet()->contains(u"bowline.png"_s));
}

TEST_F(ImageServiceTest, ABrokenIconSheetLeavesTheServiceNotReady) {
    // Without the icon sheet's table the init fails, and the failure names the asset by its path
    // inside the folder.
    QFile::remove(root() + u"/assets/sprites/iconsheet.json"_s);
    ServiceLocator registry;
    registry.registerAsync<ImageService>([this] { return service()->initImageMaps(); });
    EXPECT_THAT(test::failureOf(registry.whenAllReady()).toStdString(),
                HasSubstr("assets/sprites/iconsheet.json"));

    // The table is rewritten with "pivot" removed, so a fresh service's init fails with the
    // reader's own message.
    writeSheet(root(), u"iconsheet"_s, {64, 64}, {with(item(u"a.png"_s), u"pivot"_s, QJsonValue::Undefined)});
    EXPECT_THAT(test::failureOf(service()->initImageMaps()).toStdString(), HasSubstr("has no \"pivot\""));
}

TEST_F(ImageServiceTest, LoadsBothSheetsOfAKnot) {
    const KnotSprites sprites = test::await(service()->loadSpriteSheets(u"bowline"_s));
    EXPECT_EQ(sprites.sprites->frameCount(), 3);
    EXPECT_EQ(sprites.sprites360->frameCount(), 5);
    EXPECT_TRUE(sprites.sprites360->contains(u"bowline_0005.png"_s));
    // Decoded straight into the pixels the scene graph takes.
    const QImage &image = sprites.sprites->image()->image();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixel(7, 7), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(8, 8), qRgba(0, 0, 0, 0));
}

// For each i, SetUp restores all four files, then order[i] and every file after it are removed.
// For i = 2, the bowline files are present and both bowline360 files are gone, so the error must
// name bowline360.webp.
TEST_F(ImageServiceTest, AMissingAssetFailsTheLoadAndTheFirstInLoadingOrderIsNamed) {
    // A sheet's image is decoded before its table is read, and the tying sequence's failure is
    // reported before the full turn's; with this asset and every later one gone, the error
    // names this one.
    const QStringList order = {u"bowline.webp"_s, u"bowline.json"_s, u"bowline360.webp"_s,
                               u"bowline360.json"_s};
    for (qsizetype i = 0; i < order.size(); ++i) {
        SetUp();
        for (qsizetype later = i; later < order.size(); ++later)
            QFile::remove(root() + u"/assets/sprites/"_s + order[later]);
        EXPECT_THAT(test::failureOf(service()->loadSpriteSheets(u"bowline"_s)).toStdString(),
                    HasSubstr("assets/sprites/" + order[i].toStdString()));
    }
}

TEST_F(ImageServiceTest, AKnotsSheetsFailOnATruncatedImageOrFramesThatAreNotTheNumberedSet) {
    // Cutting the WebP in half leaves a file that exists but cannot be decoded.
    QFile file(root() + u"/assets/sprites/bowline360.webp"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    EXPECT_THAT(test::failureOf(service()->loadSpriteSheets(u"bowline"_s)).toStdString(),
                HasSubstr("cannot decode image asset assets/sprites/bowline360.webp"));

    // Starts again from a full folder, then gives the "bowline" sheet reef_knot frame names. It
    // still has 3 frames, so bowline_0001.png is reported missing.
    SetUp();
    writeSheet(root(), u"bowline"_s, {32, 32}, frames(u"reef_knot"_s, 3));
    EXPECT_THAT(test::failureOf(service()->loadSpriteSheets(u"bowline"_s)).toStdString(),
                HasSubstr("assets/sprites/bowline.json: 3 frames, but none named \"bowline_0001.png\""));
}

TEST_F(ImageServiceTest, ReleasingAKnotsSheetsFreesImagesAndTables) {
    KnotSprites sprites = test::await(service()->loadSpriteSheets(u"bowline"_s));
    // Weak pointers to both sheets' images, taken before release.
    const std::weak_ptr<const SheetImage> images[] = {sprites.sprites->image(), sprites.sprites360->image()};

    // Releasing the pair empties both sheets. No frame is held here, so both images must be freed
    // at once.
    sprites.release();
    EXPECT_EQ(sprites.sprites->frameCount() + sprites.sprites360->frameCount(), 0);
    for (const auto &image : images)
        EXPECT_TRUE(image.expired());
}

// Paths are relative to the asset folder. A missing file's error names its path, and an existing
// file that is not an image fails to decode.
TEST_F(ImageServiceTest, LoadImageDecodesAnAssetAndFailsOnAMissingOrBrokenOne) {
    EXPECT_EQ(test::await(service()->loadImage(u"assets/sprites/bowline.webp"_s)).size(), QSize(32, 32));
    EXPECT_EQ(test::await(service()->loadImage(u"assets/sprites/iconsheet.png"_s)).size(), QSize(64, 64));
    EXPECT_THAT(test::failureOf(service()->loadImage(u"assets/images/none.png"_s)).toStdString(),
                HasSubstr("assets/images/none.png"));
    EXPECT_THAT(test::failureOf(service()->loadImage(u"assets/sprites/bowline.json"_s)).toStdString(),
                HasSubstr("cannot decode image asset assets/sprites/bowline.json"));
}
