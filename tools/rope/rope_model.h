#pragma once
// A knot as its source describes it: one or more ropes, each a centre line laid out in the view
// plane through control points from its standing part to its working end, with a height level
// at every crossing; the simple solids the knot is tied to; and how the knot is tightened.

#include "rope/vec3.h"

#include <string>
#include <optional>
#include <vector>

namespace corvella::rope {

/// The height of the rope at a control point: free points take heights eased between the
/// levels around them; a crossing point lies one radius over or under the plane; a fixed point
/// has the height the author wrote (to pass behind or in front of an object).
enum class Level { Free, Over, Under, Fixed };

struct ControlPoint {
    double x = 0, y = 0; ///< in the view plane: x to the right, y up
    Level level = Level::Free;
    double z = 0; ///< the height of a Fixed point
};

/// Which ends of a rope the tightening pulls.
enum class Pull { Both, Standing, Working, None };

struct Rope {
    std::vector<ControlPoint> points;
    /// Control points 0..standingEnd are the standing part: in place from the first tying frame.
    int standingEnd = 0;
    Vec3 colour{0.86, 0.42, 0.14}; ///< 0..1
    /// Control points that stay where they are while the knot tightens (the far end of a loop).
    std::vector<int> hold;
    /// Control points a hand draws out of the knot while it tightens (the loop of a loop knot,
    /// pulled against the ends): pinned like `hold`, and moved away from the knot's middle at
    /// the pace of the pulled ends.
    std::vector<int> draw;
    /// The way the drawn runs go, in the view plane; without it each goes straight away from the
    /// knot's middle (a loop knot's loop). A pulley loop drawn towards its anchor needs it.
    std::optional<Vec3> drawDirection;
    Pull pull = Pull::Both;
    /// Tied in the bight: when set, the stretch from control point `bightStart` to `bightTail`
    /// is doubled. The rope is first laid from the standing part round to its tail with only a
    /// short bight in the middle; then the bight's tip (control point `bightApex`, the far end of
    /// the loop) is led along the path with both halves laid together, and the loop grows out.
    int bightStart = -1, bightApex = -1, bightTail = -1;
    bool inBight() const { return bightApex >= 0; }
};

/// The simple solids a knot is tied to. Every kind has a signed distance (rope_solids.h).
enum class SolidKind { Post, Rail, Ring, Stake, Cleat, Log, Rope, Carabiner };

struct Solid {
    SolidKind kind = SolidKind::Post;
    /// Post and stake: the centre of the foot. The others: the centre.
    Vec3 at;
    /// Post, rail, stake, log, rope: the cylinder's radius. Ring: the major radius (centre to
    /// tube centre). Cleat: the radius of the horns. Carabiner: half its width.
    double radius = 0.5;
    /// Post and stake: the height. Rail, log and cleat: the length along x. Rope: its length
    /// along `facing`. Carabiner: its height.
    double length = 4;
    double tube = 0.1;      ///< ring and carabiner: the radius of the metal rod
    /// Ring and carabiner: the axis the ring faces (unit). Rope: the direction it runs in.
    Vec3 facing{0, 0, 1};
    Vec3 colour{0.24, 0.42, 0.66}; ///< rope only: its colour, 0..1
};

/// Where a step of the tying sequence ends: when the working end of rope `rope` reaches its
/// control point `point`, or, for the last step, once the knot is tightened (`rope` < 0).
struct StepEnd {
    int rope = -1, point = -1;
    bool tightened() const { return rope < 0; }
};

struct RopeModel {
    double radius = 0.17;
    std::vector<Rope> ropes;
    std::vector<Solid> objects;
    /// The crossing sequence the author intends, e.g. "O1 U2 O3 U1 O2 U3", ropes separated by
    /// " | "; checked against the sequence the geometry produces, loose and tight.
    std::string crossings;
    /// How far the tightening goes: 1 pulls until the knot jams, less stops on the way.
    double tighten = 0.9;
    /// How much of the sliding of one strand along another, where they touch, each tightening
    /// step takes back (0 to 1): a little keeps bends from slipping apart while they are pulled.
    double friction = 0;
    /// The steps a learner is told, in order; the last ends tightened. Empty when not written.
    std::vector<StepEnd> steps;
};

/// The colour a rope gets when its source names none: the first rope orange, a second blue, a
/// third green, so the ropes of a bend are told apart.
Vec3 defaultRopeColour(int index);

/// A rope's control points lifted to 3D: z is +radius over a crossing, -radius under one, as
/// written at a fixed point, and eased smoothly (by chord length) in between; free ends lie in
/// the plane.
std::vector<Vec3> liftedControlPoints(const Rope &rope, double radius);

} // namespace corvella::rope
