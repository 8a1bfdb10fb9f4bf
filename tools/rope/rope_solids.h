#pragma once
// The solids a knot is tied to, as signed distances (for clearance and for the tightening's
// collisions) and as triangle meshes (for drawing). Each kind is a small union of cylinders,
// capsules, a torus or a box, so its distance is exact or close to it.

#include "rope/rope_geometry.h"
#include "rope/rope_model.h"

namespace corvella::rope {

/// Signed distance from `p` to the solid's surface: negative inside.
double solidDistance(const Solid &solid, Vec3 p);
/// Unit direction in which the distance grows fastest at `p` (out of the solid).
Vec3 solidGradient(const Solid &solid, Vec3 p);
/// The solid's surface as one mesh.
Mesh solidMesh(const Solid &solid);

} // namespace corvella::rope
