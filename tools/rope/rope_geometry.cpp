/*
 * Turns control points into drawable geometry: a densely sampled centre line, and then a tube mesh
 * around it. sampleSpline places Catmull-Rom samples, sums their arc length and carries a normal
 * from sample to sample. prefix and arcAtControl then cut and locate positions by that arc length.
 * tubeMesh sweeps a ring of vertices along each sample's tangent and normal, stitches neighbouring
 * rings into triangles, and closes both ends with rounded caps.
 */
#include "rope/rope_geometry.h"

#include <algorithm>
#include <numbers>

namespace corvella::rope {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1); p0 and p3 only shape the tangents
// there.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * ((2 * p1) + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                  (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// The part of the x or y axis that is perpendicular to t; for a unit t with |t.x| >= 0.6, |t.y| is
// at most 0.8, so the chosen axis is never close to parallel.
Vec3 anyPerpendicular(Vec3 t) {
    const Vec3 axis = std::abs(t.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return normalized(cross(cross(t, axis), t));
}

// Double-reflection transport of the normal from sample to sample: no twist at inflections.
void transportFrames(CentreLine &line) {
    const size_t n = line.size();
    line.tangent.resize(n);
    line.normal.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec3 a = line.point[i == 0 ? 0 : i - 1], b = line.point[i + 1 < n ? i + 1 : i];
        line.tangent[i] = normalized(b - a);
    }
    line.normal[0] = anyPerpendicular(line.tangent[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec3 v1 = line.point[i + 1] - line.point[i];
        const double c1 = dot(v1, v1);
        // Coincident samples leave nothing to reflect across, so the normal is carried over
        // unchanged.
        if (c1 == 0) {
            line.normal[i + 1] = line.normal[i];
            continue;
        }
        const Vec3 rL = line.normal[i] - (2 / c1) * dot(v1, line.normal[i]) * v1;
        const Vec3 tL = line.tangent[i] - (2 / c1) * dot(v1, line.tangent[i]) * v1;
        const Vec3 v2 = line.tangent[i + 1] - tL;
        const double c2 = dot(v2, v2);
        // The second reflection turns the reflected tangent onto the real next tangent; it is
        // skipped when they already agree, to avoid dividing by zero.
        const Vec3 r = c2 == 0 ? rL : rL - (2 / c2) * dot(v2, rL) * v2;
        const Vec3 t = line.tangent[i + 1];
        // Tangents come from central differences, not from the chord, so the reflected normal is
        // only nearly perpendicular and is projected off the tangent again.
        line.normal[i + 1] = normalized(r - dot(r, t) * t);
    }
}

} // namespace

CentreLine sampleSpline(const std::vector<Vec3> &c, double spacing) {
    CentreLine line;
    const int n = int(c.size());
    if (n == 0)
        return line;
    line.point.push_back(c[0]);
    for (int i = 0; i + 1 < n; ++i) {
        const Vec3 p0 = c[std::max(i - 1, 0)], p1 = c[i], p2 = c[i + 1], p3 = c[std::min(i + 2, n - 1)];
        // Samples per segment come from the straight chord: a chord of 1.0 at spacing 0.3 gives
        // ceil(3.33) = 4, at t = 0.25, 0.5, 0.75 and 1. No segment pushes t = 0, so each control
        // appears once.
        const int steps = std::max(1, int(std::ceil(length(p2 - p1) / spacing)));
        for (int k = 1; k <= steps; ++k)
            line.point.push_back(catmullRom(p0, p1, p2, p3, double(k) / steps));
    }
    line.arc.assign(line.point.size(), 0.0);
    for (size_t i = 1; i < line.point.size(); ++i)
        line.arc[i] = line.arc[i - 1] + length(line.point[i] - line.point[i - 1]);
    transportFrames(line);
    return line;
}

CentreLine sampleRope(const Rope &rope, double radius) {
    return sampleSpline(liftedControlPoints(rope, radius), radius * 0.25);
}

std::vector<CentreLine> sampleModel(const RopeModel &model) {
    std::vector<CentreLine> lines;
    for (const Rope &rope : model.ropes)
        lines.push_back(sampleRope(rope, model.radius));
    return lines;
}

// A negative arcLength gives an empty line, and one at or past the end copies the whole line.
// Otherwise one sample is interpolated exactly at arcLength, unless it would fall within a
// millionth of a segment of the previous sample.
CentreLine prefix(const CentreLine &line, double arcLength) {
    CentreLine out;
    size_t i = 0;
    for (; i < line.size() && line.arc[i] <= arcLength; ++i) {
        out.point.push_back(line.point[i]);
        out.tangent.push_back(line.tangent[i]);
        out.normal.push_back(line.normal[i]);
        out.arc.push_back(line.arc[i]);
    }
    if (i > 0 && i < line.size() && line.arc[i] > line.arc[i - 1]) {
        const double t = (arcLength - line.arc[i - 1]) / (line.arc[i] - line.arc[i - 1]);
        if (t > 1e-6) {
            const Vec3 tan = normalized(lerp(line.tangent[i - 1], line.tangent[i], t));
            const Vec3 nrm = lerp(line.normal[i - 1], line.normal[i], t);
            out.point.push_back(lerp(line.point[i - 1], line.point[i], t));
            out.tangent.push_back(tan);
            out.normal.push_back(normalized(nrm - dot(nrm, tan) * tan));
            out.arc.push_back(arcLength);
        }
    }
    return out;
}

// This is a linear search with ties kept by the earlier sample, and index must be valid. When
// controls are the points the line was sampled from, the matching sample sits on the control up to
// rounding.
double arcAtControl(const CentreLine &line, const std::vector<Vec3> &controls, int index) {
    size_t best = 0;
    double bestD = 1e300;
    for (size_t i = 0; i < line.size(); ++i) {
        const double d = length(line.point[i] - controls[index]);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return line.arc.empty() ? 0 : line.arc[best];
}

namespace {

// The directions round a ring, as cosines and sines: the same for every ring of a mesh.
struct RingTable {
    std::vector<double> cos, sin, angle;
    explicit RingTable(int segments) {
        for (int k = 0; k <= segments; ++k) {
            const double a = kTwoPi * k / segments;
            angle.push_back(a);
            cos.push_back(std::cos(a));
            sin.push_back(std::sin(a));
        }
    }
};

// One ring of the tube: `segments` + 1 vertices (the seam twice, so the angle never wraps
// inside a triangle), centred on `centre` with ring radius `ringRadius`.
void addRing(Mesh &mesh, Vec3 centre, Vec3 t, Vec3 n, double ringRadius, Vec3 normalBias, double along,
             const RingTable &ring) {
    const Vec3 b = cross(t, n);
    for (size_t k = 0; k < ring.angle.size(); ++k) {
        const Vec3 dir = ring.cos[k] * n + ring.sin[k] * b;
        // With a zero bias the normal is the radial direction. A cap passes its offset along the
        // tangent, which turns the normal into the direction from the end sample to the vertex, as
        // on a hemisphere.
        mesh.vertices.push_back({centre + ringRadius * dir, normalized(dir * ringRadius + normalBias),
                                 float(ring.angle[k]), float(along)});
    }
}

void stitchRings(Mesh &mesh, uint32_t first, uint32_t second, int segments) {
    for (int k = 0; k < segments; ++k) {
        const uint32_t a = first + k, b = first + k + 1, c = second + k, d = second + k + 1;
        mesh.triangles.push_back({a, c, b});
        mesh.triangles.push_back({b, c, d});
    }
}

// A rounded cap: rings shrinking over a quarter circle beyond the end sample.
void addCap(Mesh &mesh, const CentreLine &line, size_t at, double sign, double radius, int segments,
            const RingTable &ring) {
    constexpr int kRings = 4;
    const Vec3 t = line.tangent[at] * sign;
    // This is the ring the cap joins: the first body ring, or the last one at (size - 1) *
    // (segments + 1). That only holds because tubeMesh adds every body ring before any cap.
    uint32_t previous = uint32_t(at == 0 ? 0 : (line.size() - 1) * (segments + 1));
    for (int r = 1; r <= kRings; ++r) {
        const double a = (std::numbers::pi / 2) * r / kRings;
        // Rings sit at 22.5, 45, 67.5 and 90 degrees; the last is kept at a thousandth of the
        // radius rather than shrinking to a point.
        const double ringR = std::max(radius * std::cos(a), radius * 1e-3);
        const Vec3 centre = line.point[at] + t * (radius * std::sin(a));
        const uint32_t start = uint32_t(mesh.vertices.size());
        // Along continues past the ends, going negative before the start, so the strand pattern
        // runs on over the cap.
        addRing(mesh, centre, line.tangent[at], line.normal[at], ringR, t * (radius * std::sin(a)),
                line.arc[at] + sign * radius * std::sin(a), ring);
        // The start cap grows backwards, so its rings are passed in swapped order to keep the
        // lower-arc ring first, as the body does.
        if (sign > 0)
            stitchRings(mesh, previous, start, segments);
        else
            stitchRings(mesh, start, previous, segments);
        previous = start;
    }
}

} // namespace

Mesh tubeMesh(const CentreLine &line, double radius, int segments) {
    Mesh mesh;
    if (line.size() < 2)
        return mesh;
    const RingTable ring(segments);
    // Two caps of four rings each: with 100 samples and 16 segments this reserves 108 * 17 = 1836
    // vertices, exactly what is added.
    constexpr size_t kCapRings = 8;
    mesh.vertices.reserve((line.size() + kCapRings) * size_t(segments + 1));
    mesh.triangles.reserve((line.size() + kCapRings) * size_t(2 * segments));
    for (size_t i = 0; i < line.size(); ++i) {
        addRing(mesh, line.point[i], line.tangent[i], line.normal[i], radius, {}, line.arc[i], ring);
        if (i > 0)
            stitchRings(mesh, uint32_t((i - 1) * (segments + 1)), uint32_t(i * (segments + 1)), segments);
    }
    addCap(mesh, line, 0, -1, radius, segments, ring);
    addCap(mesh, line, line.size() - 1, 1, radius, segments, ring);
    return mesh;
}

} // namespace corvella::rope
