#pragma once
// Tightening a loosely laid knot: a position-based relaxation over particles along each rope's
// centre line. Segments keep their length (the rope does not stretch), particles of different
// stretches keep at least a diameter apart and a radius off every solid, sharp bends are eased,
// and the pulled ends are drawn outwards along their tangents until the knot jams. Everything
// moves in small substeps, so no strand can pass through another and the knot keeps its form.

#include "rope/rope_geometry.h"
#include "rope/rope_model.h"

#include <vector>

namespace corvella::rope {

/// The particles of every rope, in model order.
using Pose = std::vector<std::vector<Vec3>>;

struct RelaxOptions {
    double spacing = 0.5;     ///< particle spacing, in rope radii
    double pullStep = 0.02;   ///< how far a pulled end moves per substep, in radii
    double frameMove = 0.5;   ///< largest move of any particle between two frames, in diameters
    int maxFrames = 40;       ///< more frames than this raise `frameMove` instead
    int maxSubsteps = 12000;  ///< gives up pulling after this many (a knot that slips apart)
};

/// The particles of the loose layout: each rope's centre line at even spacing.
Pose loosePose(const RopeModel &model, const RelaxOptions &options = {});

/// The tightening as frames: the first moves off the loose layout, the last is the settled,
/// tight knot. Consecutive frames (and the loose layout before the first) differ by at most
/// `frameMove` diameters at any particle, unless that would need more than `maxFrames`.
std::vector<Pose> tightenKnot(const RopeModel &model, const RelaxOptions &options = {});

/// The pose with each rope's free tails cut to `keep` beyond the stretch from its first to its
/// last crossing (or where it lies on a solid): the finished knot without the long ends the
/// pull left.
Pose trimTails(const Pose &pose, const RopeModel &model, double keep);

/// The centre lines drawn through a pose's particles.
std::vector<CentreLine> poseLines(const Pose &pose, double radius);
/// The largest distance any particle moved from `a` to `b`.
double largestMove(const Pose &a, const Pose &b);

} // namespace corvella::rope
