#pragma once
// The picture sequences of a knot. A scene is the ropes' centre lines as one frame shows them;
// the tying sequence is the working ends travelling their paths (standing parts and solids in
// place, camera fixed) followed by the tightening; the turn is one revolution of the finished
// knot about the vertical axis. Each sequence keeps one camera scale throughout.

#include "rope/rope_geometry.h"
#include "rope/rope_model.h"
#include "rope/rope_raster.h"

#include <QImage>

#include <functional>
#include <vector>

namespace corvella::rope {

using Scene = std::vector<CentreLine>;

/// The slight fixed tilt of every view (radians, looking down on the knot), so that a strand
/// passing over another reads as lying in front of it.
constexpr double kViewTilt = 0.24;

/// The arc length the rope reaches at share `t` (0..1) of its travel, from `start` (the end of
/// its standing part) to `end`, easing in and out.
double tyingArc(double t, double start, double end);

/// `frames` scenes of the working ends travelling: the first shows the standing parts alone,
/// then each rope's end travels its path in model order (frames shared by path length), the
/// last shows the whole loose layout. A rope tied in the bight is first laid round to its tail
/// with a short bight in the middle, then the bight is led along its path, doubled.
std::vector<Scene> travelScenes(const RopeModel &model, int frames);

/// The 1-based number of the first of travelScenes(model, frames) in which the working end of
/// `rope` (in the bight: the bight's tip) has reached its control point `point`; -1 for a point
/// past the apex of a rope tied in the bight, which the tip never travels to.
int travelFrameReaching(const RopeModel &model, int frames, int rope, int point);

/// The camera that fits every scene (and the solids) into `size` pixels at each of `yaws`.
/// With more than one yaw the centre stays on a vertical axis, as a turn needs.
Camera fitCamera(const std::vector<Scene> &scenes, const std::vector<Mesh> &solids, double radius,
                 const std::vector<double> &yaws, int size);

/// The meshes of the model's solids, in model order.
std::vector<Mesh> solidMeshes(const RopeModel &model);

/// One picture of a scene.
QImage renderScene(const Scene &scene, const std::vector<Mesh> &solids, const RopeModel &model, const Camera &camera);

/// Renders `scenes` with one camera (its yaw advanced per frame by `yawStep`), on `threads`.
std::vector<QImage> renderScenes(const std::vector<Scene> &scenes, const RopeModel &model, const Camera &camera,
                                 int threads, double yawStep = 0);

/// Runs `make(i)` for i in 0..count-1 on `threads` workers. Each result lands in its own slot,
/// so the output does not depend on which worker took which index.
std::vector<QImage> renderAll(int count, int threads, const std::function<QImage(int)> &make);

} // namespace corvella::rope
