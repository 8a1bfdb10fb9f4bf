#pragma once
// Checks that a rope model's geometry matches its intent: the crossing sequence it produces
// when seen from the front, and that no tube runs through itself, another rope or a solid.

#include "rope/rope_geometry.h"
#include "rope/rope_model.h"

#include <optional>
#include <string>
#include <vector>

namespace corvella::rope {

/// The crossings met walking the ropes in order, each from its start, projected onto the view
/// plane (x, y): "O" when this pass lies over the other, "U" under, each crossing labelled by
/// the order in which it is first met, the ropes separated by " | ", e.g. "O1 U2 | U1 O2".
/// Only rope meets rope here: passing behind a solid is no crossing.
std::string crossingSequence(const std::vector<CentreLine> &ropes);
std::string crossingSequence(const CentreLine &rope);
/// Where along each rope (arc length) it passes a crossing, in order: the span of a rope that
/// takes part in the knot.
std::vector<std::vector<double>> crossingArcs(const std::vector<CentreLine> &ropes);

/// Two places that are too close: rope `ropeA` at `arcA` meets rope `ropeB` at `arcB`, or,
/// with `object` set, the solid of that index, at centre (or surface) distance `distance`.
struct ClearanceFault {
    int ropeA = 0;
    double arcA = 0;
    int ropeB = 0;
    double arcB = 0;
    int object = -1;
    double distance = 0;
};

/// The first place where centre-line points more than about half a turn apart along a rope
/// (or on two ropes) come closer than 2r, or a rope comes closer than r to a solid's surface;
/// nothing when the model is clear. `slack` is the fraction forgiven for sampling noise.
std::optional<ClearanceFault> clearanceFault(const std::vector<CentreLine> &ropes, const RopeModel &model,
                                             double slack = 0.02);

/// One line for a person: where the fault is and how close.
std::string describe(const ClearanceFault &fault, const RopeModel &model);

} // namespace corvella::rope
