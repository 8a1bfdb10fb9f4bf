#pragma once
// From control points to drawable geometry: a densely sampled centre line with rotation-
// minimising frames, and the rope tube as a triangle mesh.

#include "rope/rope_model.h"
#include "rope/vec3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace corvella::rope {

/// The sampled centre line. Every array has one entry per sample.
struct CentreLine {
    std::vector<Vec3> point;
    std::vector<Vec3> tangent; ///< unit
    std::vector<Vec3> normal;  ///< unit, perpendicular to the tangent, parallel-transported
    std::vector<double> arc;   ///< arc length from the first sample

    size_t size() const { return point.size(); }
    double length() const { return arc.empty() ? 0 : arc.back(); }
};

/// Samples a Catmull-Rom spline through `controls`, about `spacing` apart along the curve, and
/// fills in the arc lengths and the transported frames.
CentreLine sampleSpline(const std::vector<Vec3> &controls, double spacing);
/// A rope's centre line through its lifted control points, sampled at a quarter of the radius.
CentreLine sampleRope(const Rope &rope, double radius);
/// Every rope of the model, in order.
std::vector<CentreLine> sampleModel(const RopeModel &model);
/// The first `arcLength` of the line (the last sample interpolated), frames kept as they were.
CentreLine prefix(const CentreLine &line, double arcLength);
/// Arc length of the sample nearest to control point `index` of `controls` on the line.
double arcAtControl(const CentreLine &line, const std::vector<Vec3> &controls, int index);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    float around = 0; ///< angle around the tube, 0..2π (the seam is duplicated)
    float along = 0;  ///< arc length along the rope
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<uint32_t, 3>> triangles;
};

/// A tube of `radius` around the line, `segments` around, with rounded end caps.
Mesh tubeMesh(const CentreLine &line, double radius, int segments = 16);

} // namespace corvella::rope
