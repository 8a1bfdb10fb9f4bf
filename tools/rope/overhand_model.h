#pragma once
// A loosely laid overhand knot, the small model the rope tools are tested on: the standing part
// enters from the lower right, the rope runs once round a trefoil and leaves at the lower left.

#include "rope/rope_model.h"

namespace corvella::rope {

RopeModel overhandKnot();

} // namespace corvella::rope
