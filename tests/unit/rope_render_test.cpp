// The knot-picture pipeline: models read from their JSON source with errors that name the
// knot, crossing sequences over several ropes, clearance against every kind of solid, a
// tightening that keeps the rope's length and the knot's form, repeatable renders, and packed
// sheets that read back through the app's own frame-table reader within the size limit.

#include "rope/model_json.h"
#include "rope/overhand_model.h"
#include "rope/rope_checks.h"
#include "rope/rope_frames.h"
#include "rope/rope_geometry.h"
#include "rope/rope_relax.h"
#include "rope/rope_solids.h"
#include "rope/rope_steps.h"
#include "rope/sheet_packer.h"
#include "rope/sprite_cache.h"
#include "service/frame_table_reader.h"
#include "service/image_service.h"
#include "util/webp_image.h"
#include "support/test_support.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>

using namespace corvella;
using namespace corvella::rope;
using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace {

RopeModel parse(const char *json, const QString &key = u"test_knot"_s) {
    return parseModel(QJsonDocument::fromJson(json).object(), key);
}

// ---- loading ------------------------------------------------------------------------

TEST(ModelJson, ReadsRopesObjectsAndDefaults) {
    const RopeModel m = parse(R"({
        "radius": 0.2, "crossings": "O1 | U1", "tighten": 1,
        "ropes": [ { "standingEnd": 0, "points": [[-2, 0], [0, 0, "O"], [2, 0]], "hold": [2], "pull": "standing" },
                   { "standingEnd": 1, "points": [[0, -2], [0, 0, "U"], [0, 2, -0.5]], "colour": "#ff0000",
                     "draw": [1, 2] } ],
        "objects": [ { "kind": "ring", "x": 1, "radius": 0.8, "tube": 0.1, "facing": "x" },
                     { "kind": "cleat", "length": 3 } ] })");
    EXPECT_DOUBLE_EQ(m.radius, 0.2);
    ASSERT_EQ(m.ropes.size(), 2u);
    EXPECT_EQ(m.ropes[0].colour, defaultRopeColour(0));
    EXPECT_EQ(m.ropes[1].colour, (Vec3{1, 0, 0}));
    EXPECT_NE(defaultRopeColour(1), defaultRopeColour(0)); // a bend's second rope is told apart
    EXPECT_EQ(m.ropes[0].points[1].level, Level::Over);
    EXPECT_EQ(m.ropes[1].points[2].level, Level::Fixed);
    EXPECT_DOUBLE_EQ(liftedControlPoints(m.ropes[1], m.radius)[2].z, -0.5);
    EXPECT_EQ(m.ropes[0].hold, std::vector<int>{2});
    EXPECT_EQ(m.ropes[1].draw, (std::vector<int>{1, 2}));
    EXPECT_EQ(m.ropes[0].pull, Pull::Standing);
    EXPECT_EQ(m.ropes[1].pull, Pull::Both);
    ASSERT_EQ(m.objects.size(), 2u);
    EXPECT_EQ(m.objects[0].kind, SolidKind::Ring);
    EXPECT_EQ(m.objects[0].facing, (Vec3{1, 0, 0}));
    EXPECT_EQ(m.objects[1].kind, SolidKind::Cleat);
    EXPECT_DOUBLE_EQ(m.objects[1].radius, 0.3);
    EXPECT_EQ(m.crossings, "O1 | U1");
}

TEST(ModelJson, ErrorsNameTheKnotAndThePlace) {
    const std::string rope = R"("ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]] } ])";
    const struct {
        std::string model, message;
    } cases[] = {
        {R"({ "crossings": "" })", "bowline: model.ropes: expected an array"},
        {R"({ "ropes": [], "crossings": "" })", "bowline: model.ropes: a model needs at least one rope"},
        {"{ " + rope + " }", "bowline: model: missing \"crossings\""},
        {R"({ "crossings": "", "ropes": [ { "points": [[0, 0], [1, 0]] } ] })", "bowline: model.ropes[0]: missing \"standingEnd\""},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, "x"]] } ] })",
         "bowline: model.ropes[0].points[1]: expected [x, y]"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0, "X"]] } ] })",
         "bowline: model.ropes[0].points[1]: expected"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 5, "points": [[0, 0], [1, 0]] } ] })",
         "bowline: model.ropes[0].standingEnd: expected a point index from 0 to 0"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]], "hold": [2] } ] })",
         "bowline: model.ropes[0].hold[0]: expected a point index from 0 to 1"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]], "draw": [0, -1] } ] })",
         "bowline: model.ropes[0].draw[1]: expected a point index from 0 to 1"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]], "draw": [1], "drawDirection": [0, 0] } ] })",
         "bowline: model.ropes[0].drawDirection: expected [x, y], not both zero"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]], "drawDirection": [0, -1] } ] })",
         "bowline: model.ropes[0].drawDirection: a direction without \"draw\""},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]], "colour": "teal-ish" } ] })",
         "bowline: model.ropes[0].colour: expected a colour"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0]], "pull": "left" } ] })",
         "bowline: model.ropes[0].pull: expected \"both\""},
        {"{ \"crossings\": \"\", \"radius\": -1, " + rope + " }", "bowline: model.radius: expected a number above 0"},
        {"{ \"crossings\": \"\", \"tighten\": 2, " + rope + " }", "bowline: model.tighten: expected a number from 0 to 1"},
        {"{ \"crossings\": \"\", \"friction\": 1.5, " + rope + " }", "bowline: model.friction: expected a number from 0 to 1"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 0, "points": [[0, 0], [1, 0], [2, 0]], "bight": [0, 2] } ] })",
         "bowline: model.ropes[0].bight: expected [start, apex, tail]"},
        {R"({ "crossings": "", "ropes": [ { "standingEnd": 1, "points": [[0, 0], [1, 0], [2, 0], [3, 0]], "bight": [0, 1, 2] } ] })",
         "bowline: model.ropes[0].bight: expected standingEnd <= start < apex < tail"},
        {"{ \"crossings\": \"\", \"steps\": [\"tightened\", [0, 1]], " + rope + " }",
         "bowline: model.steps[0]: only the last step ends \"tightened\""},
        {"{ \"crossings\": \"\", \"steps\": [[0, 1]], " + rope + " }",
         "bowline: model.steps[0]: the last step must be \"tightened\""},
        {"{ \"crossings\": \"\", \"steps\": [[0, 0], \"tightened\"], " + rope + " }",
         "bowline: model.steps[0][1]: expected a point past the standing part (above 0)"},
        {"{ \"crossings\": \"\", \"steps\": [[1, 1], \"tightened\"], " + rope + " }",
         "bowline: model.steps[0][0]: expected a point index from 0 to 0"},
        {"{ \"crossings\": \"\", \"objects\": [ { \"kind\": \"anvil\" } ], " + rope + " }",
         "bowline: model.objects[0].kind: expected \"post\""},
        {"{ \"crossings\": \"\", \"objects\": [ { \"kind\": \"post\", \"radius\": 1 } ], " + rope + " }",
         "bowline: model.objects[0]: missing \"height\""},
        {"{ \"crossings\": \"\", \"objects\": [ { \"kind\": \"ring\", \"radius\": 1, \"tube\": 1 } ], " + rope + " }",
         "bowline: model.objects[0].tube: must be smaller than the radius"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        try {
            parse(c.model.c_str(), u"bowline"_s);
            ADD_FAILURE() << "no error";
        } catch (const ModelError &e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(ModelJson, KnotFilesWithoutModelOrUnreadable) {
    QTemporaryDir dir;
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const KnotSource plain = readKnotFile(write(u"reef_knot.json"_s, R"({ "name": "Reef Knot" })"));
    EXPECT_EQ(plain.key, u"reef_knot"_s);
    EXPECT_FALSE(plain.model.has_value());
    EXPECT_FALSE(plain.bytes.isEmpty());
    for (const QString &name : {write(u"broken.json"_s, "{ \"model\": "), dir.filePath(u"missing.json"_s),
                                write(u"listed.json"_s, "[1, 2]")}) {
        SCOPED_TRACE(name.toStdString());
        try {
            readKnotFile(name);
            ADD_FAILURE() << "no error";
        } catch (const ModelError &e) {
            EXPECT_THAT(e.what(), HasSubstr(knotKey(name).toStdString() + ": "));
        }
    }
}

// ---- crossings and clearance ----------------------------------------------------------

TEST(RopeChecks, OverhandGeometryGivesTheWrittenCrossingSequence) {
    const RopeModel m = overhandKnot();
    EXPECT_EQ(crossingSequence(sampleModel(m)), "O1 U2 O3 U1 O2 U3");
    EXPECT_FALSE(clearanceFault(sampleModel(m), m).has_value());
}

TEST(RopeChecks, SequenceFollowsTheLevelsNotTheWrittenText) {
    // Swapping over and under at the first crossing (both of its passes) changes the computed
    // sequence: a model whose text and geometry disagree is caught.
    RopeModel m = overhandKnot();
    auto &pts = m.ropes[0].points;
    const auto first = std::find_if(pts.begin(), pts.end(), [](const ControlPoint &p) { return p.level != Level::Free; });
    const auto partner = std::find_if(first + 1, pts.end(), [&](const ControlPoint &p) { return p.x == first->x && p.y == first->y; });
    ASSERT_NE(partner, pts.end());
    first->level = Level::Under;
    partner->level = Level::Over;
    EXPECT_EQ(crossingSequence(sampleModel(m)), "U1 U2 O3 O1 O2 U3");
}

// Two ropes woven across each other: a horizontal one over then under a vertical pair.
RopeModel twoRopes() {
    return parse(R"({ "radius": 0.15, "crossings": "O1 U2 | U1 O2",
        "ropes": [ { "standingEnd": 0, "points": [[-3, 0], [-1, 0, "O"], [1, 0, "U"], [3, 0]] },
                   { "standingEnd": 0, "points": [[-1, -2], [-1, 0, "U"], [-1, 1.5], [1, 1.5], [1, 0, "O"], [1, -2]] } ] })");
}

TEST(RopeChecks, CrossingSequenceWalksRopesInOrder) {
    const RopeModel m = twoRopes();
    EXPECT_EQ(crossingSequence(sampleModel(m)), m.crossings);
    EXPECT_FALSE(clearanceFault(sampleModel(m), m).has_value());

    // Taken in the other order the labels follow the second rope first.
    RopeModel swapped = m;
    std::swap(swapped.ropes[0], swapped.ropes[1]);
    EXPECT_EQ(crossingSequence(sampleModel(swapped)), "U1 O2 | O1 U2");

    // Both crossings flat: the ropes run through each other, and it is a rope-rope fault.
    RopeModel flat = m;
    for (Rope &r : flat.ropes)
        for (ControlPoint &p : r.points)
            p.level = Level::Free;
    const auto fault = clearanceFault(sampleModel(flat), flat);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->object, -1);
    EXPECT_NE(fault->ropeA, fault->ropeB);
}

TEST(RopeChecks, CrossingThroughASampleIsNeverLost) {
    // One strand has a sample lying on the other strand's segment: the crossing falls on the
    // end of one of its two segments and, with rounding, can miss both. Many placements, each
    // must give exactly one crossing.
    auto line = [](std::vector<Vec3> pts) {
        CentreLine l;
        l.point = std::move(pts);
        return l;
    };
    for (int k = 0; k < 400; ++k) {
        SCOPED_TRACE(k);
        const Vec3 c{-1.3 + 0.01 * k, -0.7 + 0.003 * k, -0.2}, d{1.1 + 0.002 * k, 0.9 - 0.004 * k, -0.2};
        const Vec3 p{(c.x + d.x) / 2, (c.y + d.y) / 2, 0.2};
        const CentreLine over = line({{p.x - 0.5, p.y + 0.4, 0.2}, p, {p.x + 0.45, p.y - 0.5, 0.2}});
        EXPECT_EQ(crossingSequence({over, line({c, d})}), "O1 | U1");
    }
}

TEST(RopeChecks, RopeThroughItselfFailsClearance) {
    RopeModel m = overhandKnot();
    for (auto &p : m.ropes[0].points)
        p.level = Level::Free;
    const auto fault = clearanceFault(sampleModel(m), m);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->object, -1);
    EXPECT_LT(fault->distance, 2 * m.radius);
}

Solid solid(SolidKind kind, Vec3 at, double radius, double length, double tube = 0.1, Vec3 facing = {0, 0, 1}) {
    return Solid{kind, at, radius, length, tube, facing};
}

TEST(RopeChecks, ClearanceAgainstEveryKindOfSolid) {
    // A straight rope along x at height y = 0, z = 0 (radius 0.15). Each solid is placed once
    // so that the rope runs through it and once so that the rope passes it a little clear.
    const RopeModel line = parse(R"({ "radius": 0.15, "crossings": "",
        "ropes": [ { "standingEnd": 0, "points": [[-4, 0], [0, 0], [4, 0]] } ] })");
    const struct {
        const char *name;
        Solid through, clear;
    } cases[] = {
        {"post", solid(SolidKind::Post, {0, -2, 0}, 0.4, 4), solid(SolidKind::Post, {0, -2, -0.6}, 0.4, 4)},
        {"post below", solid(SolidKind::Post, {0, -2, 0}, 0.4, 1.95), solid(SolidKind::Post, {0, -2, 0}, 0.4, 1.8)},
        {"stake", solid(SolidKind::Stake, {0, -0.5, 0}, 0.4, 3), solid(SolidKind::Stake, {0, -1.5, 0.5}, 0.3, 3)},
        {"stake point", solid(SolidKind::Stake, {0, -0.2, 0}, 0.4, 3), solid(SolidKind::Stake, {0, 0.2, 0}, 0.4, 3)},
        {"rail", solid(SolidKind::Rail, {0, 0.4, 0}, 0.3, 4), solid(SolidKind::Rail, {0, 0.5, 0}, 0.3, 4)},
        {"ring facing x", solid(SolidKind::Ring, {1, 0.75, 0}, 0.8, 0, 0.1, {1, 0, 0}),
         solid(SolidKind::Ring, {1, 0, 0}, 0.8, 0, 0.1, {1, 0, 0})}, // through its hole
        {"ring facing z", solid(SolidKind::Ring, {0, 0.8, 0}, 0.8, 0, 0.1), solid(SolidKind::Ring, {0, 1.1, 0}, 0.8, 0, 0.1)},
        {"cleat horns", solid(SolidKind::Cleat, {0, 0, 0.2}, 0.3, 3), solid(SolidKind::Cleat, {0, 0.5, 0}, 0.3, 3)},
        {"cleat base", solid(SolidKind::Cleat, {0, 0, 1.05}, 0.3, 3), solid(SolidKind::Cleat, {0, 0.7, 1.05}, 0.3, 3)},
        {"log", solid(SolidKind::Log, {0, 1.1, 0}, 1.2, 6), solid(SolidKind::Log, {0, 1.4, 0}, 1.2, 6)},
        {"second rope", solid(SolidKind::Rope, {0, 0, 0}, 0.3, 4, 0.1, {0, 1, 0}),
         solid(SolidKind::Rope, {0, 0, -0.5}, 0.3, 4, 0.1, {0, 1, 0})},
        {"carabiner", solid(SolidKind::Carabiner, {1, 0, 0}, 1, 3, 0.12),
         solid(SolidKind::Carabiner, {1, 0, 0}, 1, 3, 0.12, {1, 0, 0})}, // through its gate side
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RopeModel m = line;
        m.objects = {c.through};
        const auto fault = clearanceFault(sampleModel(m), m);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->object, 0);
        m.objects = {c.clear};
        EXPECT_FALSE(clearanceFault(sampleModel(m), m).has_value());
        // Passing behind a solid is no crossing.
        EXPECT_EQ(crossingSequence(sampleModel(m)), "");
    }
}

TEST(RopeSolids, DistanceGrowsOutwardsAndMeshesEnclose) {
    const Solid ring{SolidKind::Ring, {0, 0, 0}, 1.0, 0.2, 0.2, {0, 0, 1}};
    EXPECT_NEAR(solidDistance(ring, {1, 0, 0}), -0.2, 1e-9);
    EXPECT_NEAR(solidDistance(ring, {0, 0, 0}), 0.8, 1e-9);
    const Vec3 g = solidGradient(ring, {1.5, 0, 0});
    EXPECT_NEAR(g.x, 1, 1e-6);
    const Solid post{SolidKind::Post, {0, 0, 0}, 0.5, 3, 0.1, {0, 0, 1}};
    EXPECT_NEAR(solidDistance(post, {2, 1, 0}), 1.5, 1e-9);
    EXPECT_NEAR(solidDistance(post, {0, 4, 0}), 1.0, 1e-9);
    for (const Solid &s : {ring, post})
        for (const Vertex &v : solidMesh(s).vertices)
            EXPECT_NEAR(solidDistance(s, v.position), 0, 0.02);
}

// ---- tightening -----------------------------------------------------------------------

double longestSegmentError(const Pose &pose, double rest) {
    double worst = 0;
    for (const auto &pts : pose)
        for (size_t i = 1; i < pts.size(); ++i)
            worst = std::max(worst, std::abs(length(pts[i] - pts[i - 1]) - rest) / rest);
    return worst;
}

TEST(RopeRelax, OverhandTightensWithoutStretchingOrChangingForm) {
    RopeModel m = overhandKnot();
    m.tighten = 1; // all the way: the hardest case for the form, and one run instead of two
    RelaxOptions options;
    options.maxFrames = 100; // room for every frame the move limit asks for
    const Pose loose = loosePose(m, options);
    double total = 0;
    for (size_t i = 1; i < loose[0].size(); ++i)
        total += length(loose[0][i] - loose[0][i - 1]);
    const double rest = total / double(loose[0].size() - 1);

    const std::vector<Pose> frames = tightenKnot(m, options);
    ASSERT_GE(frames.size(), 10u);
    const Pose &tight = frames.back();
    EXPECT_LT(longestSegmentError(tight, rest), 0.02);
    const auto lines = poseLines(tight, m.radius);
    EXPECT_EQ(crossingSequence(lines), m.crossings);
    EXPECT_FALSE(clearanceFault(lines, m, 0.06).has_value());

    // The knot really closed: its ends were drawn well apart.
    auto span = [](const Pose &p) { return length(p[0].back() - p[0].front()); };
    EXPECT_GT(span(tight), span(loose) + 5);
    // No jumps: no particle moves more than the limit (half a diameter) from frame to frame.
    double worst = largestMove(loose, frames.front());
    for (size_t k = 1; k < frames.size(); ++k)
        worst = std::max(worst, largestMove(frames[k - 1], frames[k]));
    EXPECT_LE(worst, 2 * m.radius * options.frameMove);
}

TEST(RopeRelax, HeldPointsStay) {
    RopeModel m = overhandKnot();
    m.ropes[0].hold = {9};
    m.tighten = 1;
    const Pose loose = loosePose(m);
    const std::vector<Pose> frames = tightenKnot(m);
    const Vec3 held = liftedControlPoints(m.ropes[0], m.radius)[9];
    auto nearest = [&](const Pose &p) {
        double best = 1e300;
        for (const Vec3 &q : p[0])
            best = std::min(best, length(q - held));
        return best;
    };
    EXPECT_LT(nearest(frames.back()), m.radius);
    EXPECT_GT(largestMove(loose, frames.back()), 0.25); // the rest was pulled all the same
}

TEST(RopeRelax, KnotTiedInTheBightStaysDoubledAsItTightens) {
    // The figure-8 loop is a figure-8 knot in doubled rope, dressed by drawing its loop against
    // both ends. Pulled tight, its two halves must still lie side by side at one height wherever
    // they meet, not rolled on top of each other, and the knot keeps its crossings.
    const RopeModel m = *readKnotFile(QStringLiteral(CORVELLA_KNOT_SOURCES "/figure_8_loop.json")).model;
    const Rope &rope = m.ropes[0];
    const Pose tight = tightenKnot(m).back();
    const std::vector<Vec3> &pts = tight[0];
    const CentreLine line = sampleRope(rope, m.radius);
    const std::vector<Vec3> lifted = liftedControlPoints(rope, m.radius);
    const double perParticle = line.length() / double(pts.size() - 1);
    auto particle = [&](int control) { return int(std::lround(arcAtControl(line, lifted, control) / perParticle)); };
    const int start = particle(rope.bightStart), apex = particle(rope.bightApex), tail = particle(rope.bightTail);

    int touching = 0;
    for (int i = start; i < apex; ++i) {
        double nearest = 1e300, beside = 1e300;
        for (int j = apex; j <= tail; ++j) {
            const double d = length(pts[j] - pts[i]);
            nearest = std::min(nearest, d);
            if (std::abs(pts[j].z - pts[i].z) < m.radius)
                beside = std::min(beside, d);
        }
        if (nearest > 2.3 * m.radius)
            continue;
        ++touching;
        EXPECT_LT(beside, 3.5 * m.radius) << "particle " << i << " lies on the other half, not beside it";
    }
    EXPECT_GT(touching, 200);
    EXPECT_EQ(crossingSequence(poseLines(tight, m.radius)), m.crossings);

    // Its loop was drawn out of the knot whole: the drawn run moved, every particle of it by the
    // same way, so the loop kept its round end.
    ASSERT_FALSE(rope.draw.empty());
    const Pose loose = loosePose(m);
    const int from = particle(rope.draw.front()), to = particle(rope.draw.back());
    const Vec3 moved = pts[from] - loose[0][from];
    EXPECT_GT(length(moved), 1.0);
    for (int i = from; i <= to; ++i)
        EXPECT_LT(length(pts[i] - loose[0][i] - moved), 0.01) << "particle " << i;

    // Given a direction, the run goes that way instead of away from the middle.
    RopeModel sideways = m;
    sideways.ropes[0].drawDirection = Vec3{1, 0, 0};
    const Vec3 way = tightenKnot(sideways).back()[0][from] - loose[0][from];
    EXPECT_GT(way.x, 1.0);
    EXPECT_LT(std::abs(way.y) + std::abs(way.z), 0.01);
}

// ---- rendering ------------------------------------------------------------------------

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

std::vector<QImage> turnFrames(const RopeModel &m, int frames, int size, int threads) {
    const Scene scene = sampleModel(m);
    std::vector<double> yaws;
    for (int k = 0; k < frames; ++k)
        yaws.push_back(2 * std::numbers::pi * k / frames);
    const Camera cam = fitCamera({scene}, solidMeshes(m), m.radius, yaws, size);
    return renderScenes(std::vector<Scene>(size_t(frames), scene), m, cam, threads, 2 * std::numbers::pi / frames);
}

TEST(RopeRender, RepeatableTransparentAroundOpaqueRope) {
    RopeModel m = overhandKnot();
    m.objects.push_back({SolidKind::Ring, {0, -4, 0}, 0.6, 0.1, 0.1, {0, 1, 0}});
    const auto one = turnFrames(m, 4, 96, 1);
    const auto two = turnFrames(m, 4, 96, 2); // two workers may take the frames in any order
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

// A worker keeps its sample buffers from frame to frame and clears only what the last frame
// drew: a small frame after a large one must come out as if drawn first.
TEST(RopeRender, FrameDoesNotDependOnTheFrameBefore) {
    const RopeModel m = overhandKnot();
    const Scene scene = sampleModel(m);
    const std::vector<Mesh> solids = solidMeshes(m);
    const Camera large = fitCamera({scene}, solids, m.radius, {0.0}, 96);
    Camera small = large;
    small.scale *= 0.4;
    small.yaw = 0.7;
    small.centre = small.centre + Vec3{1.5, -1, 0};
    QImage fresh;
    std::thread([&] { fresh = renderScene(scene, solids, m, small); }).join(); // a worker's first frame
    const QImage before = renderScene(scene, solids, m, large);
    EXPECT_GT(opaquePixels(before), 4 * opaquePixels(fresh));
    EXPECT_EQ(renderScene(scene, solids, m, small), fresh);
}

TEST(RopeFrames, TravelStartsFromStandingPartsAndTiesRopesInOrder) {
    const RopeModel m = twoRopes();
    const std::vector<Scene> scenes = travelScenes(m, 20);
    ASSERT_EQ(scenes.size(), 20u);
    auto lengthOf = [](const Scene &s, int rope) { return s[rope].length(); };
    const Scene full = sampleModel(m);
    // First: both standing parts only (a single point each here); last: the whole layout.
    EXPECT_LT(lengthOf(scenes.front(), 0), 0.1);
    EXPECT_LT(lengthOf(scenes.front(), 1), 0.1);
    EXPECT_NEAR(lengthOf(scenes.back(), 0), full[0].length(), 1e-6);
    EXPECT_NEAR(lengthOf(scenes.back(), 1), full[1].length(), 1e-6);
    // The first rope is finished before the second starts; each only grows.
    for (size_t k = 1; k < scenes.size(); ++k) {
        EXPECT_GE(lengthOf(scenes[k], 0), lengthOf(scenes[k - 1], 0) - 1e-9);
        EXPECT_GE(lengthOf(scenes[k], 1), lengthOf(scenes[k - 1], 1) - 1e-9);
        if (lengthOf(scenes[k], 1) > 0.1) {
            EXPECT_NEAR(lengthOf(scenes[k], 0), full[0].length(), 1e-6);
        }
    }
    EXPECT_DOUBLE_EQ(tyingArc(0, 2, 10), 2);
    EXPECT_DOUBLE_EQ(tyingArc(1, 2, 10), 10);
}

TEST(RopeFrames, BightIsFormedThenLedThroughDoubled) {
    // A hairpin tied in the bight: from the standing part alone, the rope is first laid round to
    // its tail with a short bight in the middle; the tail then stays in place while the doubled
    // stretch grows, never by a jump, until the whole layout lies there.
    const RopeModel m = parse(R"({ "radius": 0.15, "crossings": "",
        "ropes": [ { "standingEnd": 1, "bight": [2, 5, 8],
            "points": [[-0.3, 6], [-0.3, 4], [-0.3, 2], [-0.3, 0], [-0.3, -2], [0, -2.6],
                       [0.3, -2], [0.3, 0], [0.3, 2], [0.3, 4], [0.3, 6]] } ] })");
    const CentreLine full = sampleModel(m)[0];
    const std::vector<Scene> scenes = travelScenes(m, 16);
    ASSERT_EQ(scenes.size(), 16u);
    EXPECT_NEAR(scenes.front()[0].length(), 2, 0.05);
    EXPECT_NEAR(scenes.back()[0].length(), full.length(), 1e-6);
    int tailInPlace = 0;
    for (size_t k = 1; k < scenes.size(); ++k) {
        const CentreLine &now = scenes[k][0], &before = scenes[k - 1][0];
        EXPECT_LT(length(now.point.front() - full.point.front()), 1e-9);
        EXPECT_GE(now.length(), before.length() - 1e-6);
        EXPECT_LT(now.length() - before.length(), 0.3 * full.length());
        const bool placed = length(now.point.back() - full.point.back()) < 1e-6;
        EXPECT_TRUE(placed || tailInPlace == 0) << "the tail left its place at frame " << k;
        tailInPlace += placed;
    }
    EXPECT_GE(tailInPlace, 5);
}

// A step ends on the first travel frame that shows its working end at its control point; the
// last ends with the sequence. Steps that do not move on, or a bight's tip asked past its apex,
// are refused.
TEST(RopeSteps, StepsEndWhereTheirEndsArriveAndRiseToTheLastFrame) {
    RopeModel m = twoRopes();
    m.steps = {{0, 2}, {1, 3}, {}};
    const std::vector<int> ends = stepEndFrames(m, u"k"_s, 20, 30);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_LT(ends[0], ends[1]);
    EXPECT_EQ(ends[2], 30);
    // Rope 0 has reached its point 2 on the frame its step ends, and not on the one before.
    const std::vector<Scene> scenes = travelScenes(m, 20);
    const double point2 = arcAtControl(sampleModel(m)[0], liftedControlPoints(m.ropes[0], m.radius), 2);
    EXPECT_GE(scenes[size_t(ends[0] - 1)][0].length(), point2 - 1e-6);
    EXPECT_LT(scenes[size_t(ends[0] - 2)][0].length(), point2);

    m.steps = {{1, 3}, {0, 2}, {}};
    EXPECT_THROW(stepEndFrames(m, u"k"_s, 20, 30), ModelError) << "backwards";
    RopeModel hairpin = parse(R"({ "radius": 0.15, "crossings": "",
        "ropes": [ { "standingEnd": 1, "bight": [2, 5, 8],
            "points": [[-0.3, 6], [-0.3, 4], [-0.3, 2], [-0.3, 0], [-0.3, -2], [0, -2.6],
                       [0.3, -2], [0.3, 0], [0.3, 2], [0.3, 4], [0.3, 6]] } ] })");
    hairpin.steps = {{0, 5}, {}};
    EXPECT_EQ(stepEndFrames(hairpin, u"k"_s, 16, 30).back(), 30);
    hairpin.steps = {{0, 7}, {}};
    try {
        stepEndFrames(hairpin, u"k"_s, 16, 30);
        ADD_FAILURE() << "a point past the apex";
    } catch (const ModelError &e) {
        EXPECT_THAT(e.what(), HasSubstr("k: model.steps[0]: the bight's tip never travels past its apex (point 5)"));
    }

    // Written into the frame table for the app, and taken out again when there are none.
    const QByteArray table = withStepEnds(R"({"frames": [{}, {}]})", {1, 2});
    EXPECT_EQ(QJsonDocument::fromJson(table)[u"steps"_s].toArray(), (QJsonArray{1, 2}));
    EXPECT_EQ(frameCount(table), 2);
    EXPECT_FALSE(QJsonDocument::fromJson(withStepEnds(table, {})).object().contains(u"steps"_s));
}

TEST(RopeRelax, TrimKeepsTheKnotAndCutsLongTails) {
    RopeModel m = overhandKnot();
    m.tighten = 0.6;
    const Pose tight = tightenKnot(m).back();
    const Pose trimmed = trimTails(tight, m, 4 * m.radius);
    EXPECT_LT(trimmed[0].size(), tight[0].size());
    EXPECT_EQ(crossingSequence(poseLines(trimmed, m.radius)), m.crossings);
}

// ---- sheets ---------------------------------------------------------------------------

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

// Pictures of assorted shapes, wide and tall, with ramps across and down that show any flip,
// turn or shift.
std::vector<QImage> patternedFrames() {
    const QRect shapes[] = {{5, 3, 40, 8}, {2, 2, 9, 44}, {0, 0, 48, 48}, {30, 10, 12, 30},
                            {1, 40, 46, 6}, {20, 20, 1, 1}, {10, 5, 7, 39}, {0, 0, 0, 0}};
    std::vector<QImage> frames;
    for (const QRect &r : shapes) {
        QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                img.setPixel(x, y, qRgba(x * 5, y * 5, 0x60, 0xff)); // smooth: the sheets are lossy
        frames.push_back(img);
    }
    return frames;
}

// A frame read back from the lossy sheet against the one drawn: the outline (the alpha plane
// is stored losslessly) exactly, the colours within what the compression changes, so that a
// frame placed wrongly, turned or mirrored shows.
void expectSamePicture(const QImage &read, const QImage &drawn) {
    ASSERT_EQ(read.size(), drawn.size());
    double colourDifference = 0;
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) {
            const QRgb a = read.pixel(x, y), b = drawn.pixel(x, y);
            ASSERT_EQ(qAlpha(a), qAlpha(b)) << "at " << x << ", " << y;
            colourDifference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(colourDifference / (3.0 * read.width() * read.height()), 6.0);
}

void expectRoundTrip(const std::vector<QImage> &frames, bool expectRotation) {
    const QString key = u"test_knot"_s;
    const PackedSheet packed = packSheet(frames, key);
    QTemporaryDir dir;
    writeSheet(packed, dir.path(), key, u"O1 U1"_s);
    QFile json(dir.filePath(key + u".json"_s));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const auto table = readFrameTable(json.readAll(), key + u".json"_s);
    QFile image(dir.filePath(key + u".webp"_s));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QImage sheet = decodeWebp(image.readAll());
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
        expectSamePicture(unpack(sheet, f), frames[n - 1].convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    if (expectRotation) {
        EXPECT_TRUE(anyRotated) << "the fixture should make the packer turn a frame";
    }
}

TEST(SheetPacker, PatternedFramesReadBackThroughTheAppsReader) {
    expectRoundTrip(patternedFrames(), true);
}

TEST(SheetPacker, RenderedFramesReadBackThroughTheAppsReader) {
    expectRoundTrip(turnFrames(twoRopes(), 6, 64, 2), false);
}

TEST(SheetPacker, FramesAreTrimmedToTheirOpaqueBounds) {
    const PackedSheet packed = packSheet(patternedFrames(), u"k"_s);
    EXPECT_EQ(packed.frames[0].placement, QRect(5, 3, 40, 8));
    EXPECT_EQ(packed.frames[0].sourceSize, QSize(48, 48));
    EXPECT_EQ(packed.frames[7].placement.size(), QSize(1, 1)); // a blank picture keeps one pixel
    EXPECT_EQ(packed.frames[0].frame.size(), QSize(40, 8));    // upright size, rotated or not
}

TEST(SheetPacker, NeverExceedsTheSheetLimit) {
    // 30 fully opaque 1024 px frames hold more pixels than one 4096 x 4096 sheet.
    QImage full(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    full.fill(qRgba(200, 100, 50, 255));
    const std::vector<QImage> frames(30, full);
    EXPECT_THROW(packSheet(frames, u"big"_s), std::runtime_error);

    const PackedSheet fitted = packSheetToFit(frames, u"big"_s);
    EXPECT_LE(fitted.image.width(), kMaxSheetSide);
    EXPECT_LE(fitted.image.height(), kMaxSheetSide);
    ASSERT_EQ(fitted.frames.size(), frames.size());
    EXPECT_EQ(fitted.frames.back().name, u"big_0030.png"_s);
    for (const PackedFrame &f : fitted.frames) {
        const QRect stored = f.rotated ? QRect(f.frame.topLeft(), f.frame.size().transposed()) : f.frame;
        EXPECT_TRUE(fitted.image.rect().contains(stored));
        EXPECT_LT(f.sourceSize.width(), 1024); // shrunk to fit
    }
}

// ---- sprite cache ---------------------------------------------------------------------

TEST(SpriteCache, KeepsEachKnotsMostRecentlyUsedEntries) {
    // Six renderer versions of one knot, then the oldest restored again (a branch switched
    // back): storing one more keeps the four last used, that restored one among them, and
    // never touches another knot's entries.
    QTemporaryDir root, source, target;
    auto write = [&](const QString &name) {
        QFile f(source.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("frames");
    };
    write(u"bowline.png"_s);
    write(u"overhand_knot.png"_s);
    const QStringList bowline{u"bowline.png"_s}, overhand{u"overhand_knot.png"_s};
    const QStringList from{source.path()}, into{target.path()};
    auto store = [&](const QString &hash, const QStringList &files) {
        storeInCache(root.path(), hash, files, from);
        pruneCache(root.path(), files.first());
        QThread::msleep(20); // apart in time, as builds are
    };
    store(u"o1"_s, overhand);
    for (int v = 1; v <= 4; ++v)
        store(u"b%1"_s.arg(v), bowline);
    EXPECT_TRUE(restoreFromCache(root.path(), u"b1"_s, bowline, into));
    QThread::msleep(20);
    store(u"b5"_s, bowline);
    store(u"b6"_s, bowline);

    QStringList left = QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{u"b1"_s, u"b4"_s, u"b5"_s, u"b6"_s, u"o1"_s}));
    EXPECT_FALSE(restoreFromCache(root.path(), u"b2"_s, bowline, into));
}

} // namespace
