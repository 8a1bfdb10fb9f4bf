#pragma once
// Checks that a rope model's geometry matches its intent: the crossing sequence it produces
// when seen from the front, and that the tube never runs through itself or a post.

#include "rope/rope_geometry.h"
#include "rope/rope_model.h"

#include <optional>
#include <string>

namespace corvella::rope {

/// The crossings met walking the line from its start, projected onto the view plane (x, y):
/// "O" when this pass lies over the other, "U" under, each crossing labelled by the order in
/// which it is first met, e.g. "O1 U2 O3 U1 O2 U3". Empty when the line never crosses itself.
std::string crossingSequence(const CentreLine &line);

/// Two places that are too close: the tube at `arcA` meets the tube at `arcB` (or, with `post`
/// set, the post of that index) at centre distance `distance`.
struct ClearanceFault {
    double arcA = 0, arcB = 0;
    int post = -1;
    double distance = 0;
};

/// The first place where centre-line points more than about a diameter apart along the rope
/// come closer than 2r, or the rope comes closer than r + post radius to a post; nothing when
/// the model is clear. `slack` is the fraction of 2r forgiven for sampling noise.
std::optional<ClearanceFault> clearanceFault(const CentreLine &line, const RopeModel &model,
                                             double slack = 0.02);

} // namespace corvella::rope
