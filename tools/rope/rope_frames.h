#pragma once
// The two picture sequences of a knot: the tying sequence (the working end travels its path
// while the standing part and the solids stay still, camera fixed) and a full turn of the
// finished knot about the vertical axis.

#include "rope/rope_model.h"
#include "rope/rope_raster.h"

#include <QImage>

#include <functional>
#include <vector>

namespace corvella::rope {

/// The arc length the rope reaches in tying frame `k` (0-based) of `frames`: from `start` (the
/// end of the standing part) to `end`, easing in and out.
double tyingArc(int k, int frames, double start, double end);

/// The rope's look for a model: its colour and a strand lay proportional to its radius.
Material ropeMaterial(const RopeModel &model);

std::vector<QImage> renderTyingSequence(const RopeModel &model, int frames, int size, int threads = 2);
std::vector<QImage> renderTurn(const RopeModel &model, int frames, int size, int threads = 2);

/// Runs `make(i)` for i in 0..count-1 on `threads` workers. Each result lands in its own slot,
/// so the output does not depend on which worker took which index.
std::vector<QImage> renderAll(int count, int threads, const std::function<QImage(int)> &make);

} // namespace corvella::rope
