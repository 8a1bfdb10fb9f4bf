// The rope renderer and sheet packer: a knot model's geometry agrees with its written crossing
// sequence, a rope through itself is caught, renders are repeatable and transparent around the
// rope, and packed sheets read back through the app's own frame-table reader pixel for pixel.

#include "rope/overhand_model.h"
#include "rope/rope_checks.h"
#include "rope/rope_frames.h"
#include "rope/rope_geometry.h"
#include "rope/sheet_packer.h"
#include "service/frame_table_reader.h"
#include "service/image_service.h"
#include "support/test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

#include <gmock/gmock.h>

using namespace corvella;
using namespace corvella::rope;
using namespace Qt::StringLiterals;

namespace {

RopeModel withLevel(RopeModel m, size_t point, Level level) {
    m.points[point].level = level;
    return m;
}

size_t firstCrossingPoint(const RopeModel &m) {
    for (size_t i = 0; i < m.points.size(); ++i)
        if (m.points[i].level != Level::Free)
            return i;
    return 0;
}

TEST(RopeChecks, OverhandGeometryGivesTheWrittenCrossingSequence) {
    const RopeModel m = overhandKnot();
    EXPECT_EQ(m.crossings, "O1 U2 O3 U1 O2 U3");
    EXPECT_EQ(crossingSequence(sampleModel(m)), m.crossings);
    EXPECT_FALSE(clearanceFault(sampleModel(m), m).has_value());
}

TEST(RopeChecks, SequenceFollowsTheLevelsNotTheWrittenText) {
    // Swapping over and under at the first crossing (both of its passes) changes the computed
    // sequence: a model whose text and geometry disagree is caught.
    const RopeModel m = overhandKnot();
    const size_t first = firstCrossingPoint(m);
    const auto partner = std::find_if(m.points.begin() + first + 1, m.points.end(), [&](const ControlPoint &p) {
        return p.x == m.points[first].x && p.y == m.points[first].y;
    });
    ASSERT_NE(partner, m.points.end());
    const RopeModel flipped = withLevel(withLevel(m, first, Level::Under), partner - m.points.begin(), Level::Over);
    EXPECT_EQ(crossingSequence(sampleModel(flipped)), "U1 U2 O3 O1 O2 U3");
}

TEST(RopeChecks, RopeThroughItselfFailsClearance) {
    // With every crossing left in the plane, the strands run through each other.
    RopeModel m = overhandKnot();
    for (auto &p : m.points)
        p.level = Level::Free;
    const auto fault = clearanceFault(sampleModel(m), m);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->post, -1);
    EXPECT_LT(fault->distance, 2 * m.radius);
}

TEST(RopeChecks, RopeThroughAPostFailsClearance) {
    RopeModel m = overhandKnot();
    m.posts.push_back({{0, -3, 0.1}, 0.3, 6}); // stands in the middle of the knot, on the rope
    EXPECT_THAT(crossingSequence(sampleModel(m)), testing::Eq(m.crossings));
    const auto fault = clearanceFault(sampleModel(m), m);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->post, 0);
}

bool premultipliedValid(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > qAlpha(p) || qGreen(p) > qAlpha(p) || qBlue(p) > qAlpha(p))
                return false;
        }
    return true;
}

int opaquePixels(const QImage &image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 255;
    return n;
}

TEST(RopeRender, RepeatableTransparentAroundOpaqueRope) {
    const RopeModel m = overhandKnot();
    const auto one = renderTurn(m, 4, 96, 1);
    const auto two = renderTurn(m, 4, 96, 2); // two workers may take the frames in any order
    ASSERT_EQ(one.size(), 4u);
    for (size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage &img = one[i];
        EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(img.size(), QSize(96, 96));
        EXPECT_EQ(img, two[i]);
        for (QPoint corner : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 95), QPoint(95, 95)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
        EXPECT_GT(opaquePixels(img), 200);
        EXPECT_TRUE(premultipliedValid(img));
    }
}

TEST(RopeRender, TyingSequenceGrowsFromTheStandingPart) {
    const RopeModel m = overhandKnot();
    const auto frames = renderTyingSequence(m, 3, 64);
    const int first = opaquePixels(frames[0]), middle = opaquePixels(frames[1]), last = opaquePixels(frames[2]);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, middle);
    EXPECT_LT(middle, last);
    EXPECT_DOUBLE_EQ(tyingArc(0, 60, 2, 10), 2);
    EXPECT_DOUBLE_EQ(tyingArc(59, 60, 2, 10), 10);
}

// The frame as the app would draw it: the stored region, turned back upright when rotated,
// placed inside a transparent box of the source size.
QImage unpack(const QImage &sheet, const FrameLayout &f) {
    const QRect stored = f.storedRect().toRect();
    QImage region = sheet.copy(stored);
    if (f.rotated)
        region = region.transformed(QTransform().rotate(-90));
    QImage out(f.sourceSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const QRect place = f.placement.toRect();
    EXPECT_EQ(region.size(), place.size());
    for (int y = 0; y < region.height(); ++y)
        for (int x = 0; x < region.width(); ++x)
            out.setPixel(place.x() + x, place.y() + y, region.pixel(x, y));
    return out;
}

// Pictures of assorted shapes, wide and tall, with a pattern that shows any flip or shift.
std::vector<QImage> patternedFrames() {
    const QRect shapes[] = {{5, 3, 40, 8}, {2, 2, 9, 44}, {0, 0, 48, 48}, {30, 10, 12, 30},
                            {1, 40, 46, 6}, {20, 20, 1, 1}, {10, 5, 7, 39}, {0, 0, 0, 0}};
    std::vector<QImage> frames;
    for (const QRect &r : shapes) {
        QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                img.setPixel(x, y, qRgba((x * 5) & 0xff, (y * 5) & 0xff, (x * y) & 0x7f, 0xff));
        frames.push_back(img);
    }
    return frames;
}

void expectRoundTrip(const std::vector<QImage> &frames, bool expectRotation) {
    const QString key = u"test_knot"_s;
    const PackedSheet packed = packSheet(frames, key);
    QTemporaryDir dir;
    writeSheet(packed, dir.path(), key, u"O1 U1"_s);
    QFile json(dir.filePath(key + u".json"_s));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const auto table = readFrameTable(json.readAll(), key + u".json"_s);
    const QImage sheet = QImage(dir.filePath(key + u".png"_s)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_LE(std::max(sheet.width(), sheet.height()), 4096);

    ASSERT_EQ(table.size(), qsizetype(frames.size()));
    bool anyRotated = false;
    for (size_t n = 1; n <= frames.size(); ++n) {
        const QString name = frameName(key, int(n));
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(table.contains(name));
        const FrameLayout f = table.value(name);
        anyRotated = anyRotated || f.rotated;
        EXPECT_TRUE(QRectF(sheet.rect()).contains(f.storedRect()));
        EXPECT_EQ(unpack(sheet, f), frames[n - 1].convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    if (expectRotation) {
        EXPECT_TRUE(anyRotated) << "the fixture should make the packer turn a frame";
    }
}

TEST(SheetPacker, PatternedFramesReadBackThroughTheAppsReader) {
    expectRoundTrip(patternedFrames(), true);
}

TEST(SheetPacker, RenderedFramesReadBackThroughTheAppsReader) {
    expectRoundTrip(renderTurn(overhandKnot(), 6, 64), false);
}

TEST(SheetPacker, FramesAreTrimmedToTheirOpaqueBounds) {
    const PackedSheet packed = packSheet(patternedFrames(), u"k"_s);
    EXPECT_EQ(packed.frames[0].placement, QRect(5, 3, 40, 8));
    EXPECT_EQ(packed.frames[0].sourceSize, QSize(48, 48));
    EXPECT_EQ(packed.frames[7].placement.size(), QSize(1, 1)); // a blank picture keeps one pixel
    EXPECT_EQ(packed.frames[0].frame.size(), QSize(40, 8));    // upright size, rotated or not
}

} // namespace
