#pragma once
// A knot as its source describes it: the rope's centre line laid out in the view plane through
// control points, from the standing part to the working end, with a height level at every
// crossing, plus the simple solids the knot is tied to.

#include "rope/vec3.h"

#include <string>
#include <vector>

namespace corvella::rope {

/// The height of the rope at a control point: free points take heights eased between the
/// levels around them; a crossing point lies one radius over or under the plane.
enum class Level { Free, Over, Under };

struct ControlPoint {
    double x = 0, y = 0; ///< in the view plane: x to the right, y up
    Level level = Level::Free;
};

/// An upright cylinder (a post), standing on its base centre along the vertical (y) axis.
struct Post {
    Vec3 base;
    double radius = 0.5;
    double height = 4;
};

struct RopeModel {
    std::vector<ControlPoint> points;
    double radius = 0.15;
    /// Control points 0..standingEnd are the standing part: already in place in every tying frame.
    int standingEnd = 0;
    std::vector<Post> posts;
    /// The crossing sequence the author intends, e.g. "O1 U2 O3 U1 O2 U3"; checked against the
    /// sequence the geometry produces.
    std::string crossings;
};

/// The control points lifted to 3D: z is +radius over a crossing, -radius under one, and eased
/// smoothly (by chord length) in between; the two ends lie in the plane.
std::vector<Vec3> liftedControlPoints(const RopeModel &model);

} // namespace corvella::rope
