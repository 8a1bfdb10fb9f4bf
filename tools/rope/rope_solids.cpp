/*
 * Gives each solid kind a signed distance and a drawing mesh, both built from the same few shapes
 * (a cylinder or cone frustum, a capsule, a torus, a box, and a carabiner's D-shaped loop of
 * capsules). Shared layout helpers place those shapes, so what is drawn matches what the rope
 * collides with. solidGradient works only through solidDistance, so any kind that has a distance
 * also has a gradient.
 */
#include "rope/rope_solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace corvella::rope {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kSegments = 32;

// Crosses `axis` with x, or with y when |axis.x| ≥ 0.6. For a unit axis, the chosen helper is then
// never parallel to it, so the result is a valid unit perpendicular.
Vec3 perpendicular(Vec3 axis) {
    const Vec3 other = std::abs(axis.x) < 0.6 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    return normalized(cross(other, axis));
}

// --- distances -------------------------------------------------------------------------

// A cylinder (or a cone frustum) from `a` to `b` with radii ra at a and rb at b, capped flat.
double frustumDistance(Vec3 p, Vec3 a, Vec3 b, double ra, double rb) {
    const Vec3 axis = b - a;
    const double len = length(axis);
    const Vec3 u = axis * (1 / len);
    // t is p's distance along the axis from a, radial is its distance off the axis, and r is the
    // surface radius at the clamped t.
    const double t = dot(p - a, u);
    const double radial = length((p - a) - u * t);
    const double r = ra + (rb - ra) * std::clamp(t / len, 0.0, 1.0);
    // Scaling the radial excess by the cosine of the half-angle gives the distance to a slanted
    // side. cap is how far p lies beyond the nearer end plane, and it is negative between the two
    // planes.
    const double slope = std::cos(std::atan2(std::abs(ra - rb), len));
    const double side = (radial - r) * slope, cap = std::max(-t, t - len);
    // When p is outside both, it lies past a rim edge and the two values combine. For example,
    // radius 1, length 2, radial 2 and t = 3 give side 1, cap 1 and distance √2.
    if (side <= 0 || cap <= 0)
        return std::max(side, cap);
    return std::hypot(side, cap);
}

double capsuleDistance(Vec3 p, Vec3 a, Vec3 b, double r) {
    const Vec3 ab = b - a;
    // Clamping t makes the nearest axis point an end whenever p lies beyond that end.
    const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
    return length(p - (a + ab * t)) - r;
}

double torusDistance(Vec3 p, Vec3 centre, Vec3 facing, double major, double tube) {
    const Vec3 d = p - centre;
    // facing is taken to be unit. A point at the ring's centre gives major − tube.
    const double h = dot(d, facing);
    const double inPlane = length(d - facing * h);
    return std::hypot(inPlane - major, h) - tube;
}

double boxDistance(Vec3 p, Vec3 centre, Vec3 half) {
    const Vec3 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y,
                 std::abs(p.z - centre.z) - half.z};
    const Vec3 outside{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
    // Outside the box, the positive parts of q give the distance to the nearest face, edge or
    // corner. Inside, the largest q is negative and gives the distance instead.
    return length(outside) + std::min(std::max({q.x, q.y, q.z}), 0.0);
}

// A cleat facing the viewer: a bar of two horns along x held off a base plate by two pillars,
// so that a rope can pass behind the horns between the pillars and the plate.
struct CleatParts {
    Vec3 hornA, hornB, pillarFront[2], pillarBack[2], baseCentre, baseHalf;
    double horn, pillar;
};

// Uses fixed axes around s.at and ignores `facing`. The horns run along x at z 0, the pillars
// stand at x ±0.45·half from z −3.2 radii upward, and the base plate runs from z −4 to −3 radii.
// This leaves 2 radii between the horn's underside and the plate for the rope.
CleatParts cleatParts(const Solid &s) {
    const double rh = s.radius, half = s.length / 2;
    CleatParts c;
    c.horn = rh;
    c.pillar = rh * 0.9;
    c.hornA = s.at - Vec3{half, 0, 0};
    c.hornB = s.at + Vec3{half, 0, 0};
    for (int k = 0; k < 2; ++k) {
        const double x = (k == 0 ? -1 : 1) * half * 0.45;
        c.pillarFront[k] = s.at + Vec3{x, 0, 0};
        c.pillarBack[k] = s.at + Vec3{x, 0, -3.2 * rh};
    }
    c.baseCentre = s.at + Vec3{0, 0, -3.5 * rh};
    c.baseHalf = {half * 0.7, rh * 1.6, rh * 0.5};
    return c;
}

constexpr double kStakeTip = 3; // the stake's point is this many radii long

// A carabiner's rod: a closed D in the plane across `facing`, its straight spine on one side
// and its bow bulging to the other, sampled as a loop of points. The tightening asks for its
// distance at every step, so the loop lives on the stack and the bow's angles are computed once.
constexpr int kSpine = 8, kBow = 40;
using CarabinerPath = std::array<Vec3, kSpine + kBow>;

// side and axis are crossed from `facing` with a helper direction chosen away from it, so the D
// turns with the solid. The spine lies at −radius with its ends held `corner` short of ±length/2,
// and the bow reaches +radius at mid height. The 9 spine points and 39 bow points fill the 48
// slots exactly.
CarabinerPath carabinerPath(const Solid &s) {
    // The angles step from π/2 − π/kBow down to just above −π/2 and are computed once. Slot 0 is
    // never filled or read.
    static const auto bow = [] {
        std::array<std::pair<double, double>, kBow> cs{};
        for (int k = 1; k < kBow; ++k) {
            const double t = std::numbers::pi / 2 - std::numbers::pi * k / kBow;
            cs[size_t(k)] = {std::cos(t), std::sin(t)};
        }
        return cs;
    }();
    const Vec3 up = std::abs(s.facing.y) > 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 side = normalized(cross(up, s.facing));
    const Vec3 axis = normalized(cross(s.facing, side));
    const double a = s.radius, b = s.length / 2, corner = std::min(a, b) * 0.45;
    CarabinerPath path;
    size_t n = 0;
    // The spine, from the bottom corner to the top one.
    for (int k = 0; k <= kSpine; ++k)
        path[n++] = s.at + side * -a + axis * (-b + corner + (2 * (b - corner)) * k / kSpine);
    // The bow: half an ellipse from the top of the spine round to its bottom, through +side.
    for (int k = 1; k < kBow; ++k)
        path[n++] = s.at + side * (-a + 2 * a * bow[size_t(k)].first) + axis * (b * bow[size_t(k)].second);
    return path;
}

// Each consecutive pair of points is a capsule of radius `tube`, and the modulo joins the last
// point back to the first. The nearest capsule gives the distance.
double carabinerDistance(const Solid &s, Vec3 p) {
    const CarabinerPath path = carabinerPath(s);
    double d = 1e300;
    for (size_t k = 0; k < path.size(); ++k)
        d = std::min(d, capsuleDistance(p, path[k], path[(k + 1) % path.size()], s.tube));
    return d;
}

Vec3 ropeSolidEnd(const Solid &s, double sign) {
    return s.at + s.facing * (sign * s.length / 2);
}

} // namespace

// Posts and stakes rise along +y from s.at, rails and logs lie along x centred on it, and a rope
// solid lies along `facing`. Composite kinds take the minimum over their parts.
double solidDistance(const Solid &s, Vec3 p) {
    const Vec3 up{0, 1, 0};
    switch (s.kind) {
    case SolidKind::Post: return frustumDistance(p, s.at, s.at + up * s.length, s.radius, s.radius);
    case SolidKind::Stake: {
        // The point at s.at widens over kStakeTip radii. This is capped at the length, so a short
        // stake is all point.
        const Vec3 shoulder = s.at + up * std::min(kStakeTip * s.radius, s.length);
        return std::min(frustumDistance(p, s.at, shoulder, 0, s.radius),
                        frustumDistance(p, shoulder, s.at + up * s.length, s.radius, s.radius));
    }
    case SolidKind::Rail:
    case SolidKind::Log: {
        const Vec3 half{s.length / 2, 0, 0};
        return frustumDistance(p, s.at - half, s.at + half, s.radius, s.radius);
    }
    case SolidKind::Rope: return frustumDistance(p, ropeSolidEnd(s, -1), ropeSolidEnd(s, 1), s.radius, s.radius);
    case SolidKind::Carabiner: return carabinerDistance(s, p);
    case SolidKind::Ring: return torusDistance(p, s.at, s.facing, s.radius, s.tube);
    case SolidKind::Cleat: {
        const CleatParts c = cleatParts(s);
        double d = std::min(capsuleDistance(p, c.hornA, c.hornB, c.horn), boxDistance(p, c.baseCentre, c.baseHalf));
        for (int k = 0; k < 2; ++k)
            d = std::min(d, frustumDistance(p, c.pillarBack[k], c.pillarFront[k], c.pillar, c.pillar));
        return d;
    }
    }
    return 1e300;
}

Vec3 solidGradient(const Solid &s, Vec3 p) {
    constexpr double h = 1e-4;
    // Uses central differences per axis. They are not divided by 2h because only the normalized
    // direction is kept, and +z is returned where all three are zero.
    const Vec3 g{solidDistance(s, p + Vec3{h, 0, 0}) - solidDistance(s, p - Vec3{h, 0, 0}),
                 solidDistance(s, p + Vec3{0, h, 0}) - solidDistance(s, p - Vec3{0, h, 0}),
                 solidDistance(s, p + Vec3{0, 0, h}) - solidDistance(s, p - Vec3{0, 0, h})};
    return length(g) > 0 ? normalized(g) : Vec3{0, 0, 1};
}

// --- meshes ----------------------------------------------------------------------------

namespace {

// Shifts part's indices by into's former vertex count, so they still name the same corners.
void append(Mesh &into, const Mesh &part) {
    const uint32_t base = uint32_t(into.vertices.size());
    into.vertices.insert(into.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (auto t : part.triangles)
        into.triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
}

// A disc of radius r at `c` facing `n` (a fan around its centre).
void addDisc(Mesh &m, Vec3 c, Vec3 n, double r) {
    const Vec3 e1 = perpendicular(n), e2 = cross(n, e1);
    const uint32_t centre = uint32_t(m.vertices.size());
    // Adds a centre vertex plus kSegments + 1 rim vertices, with the last rim vertex lying on the
    // first. Triangle k joins the centre to rim points k and k + 1.
    m.vertices.push_back({c, n, 0, 0});
    for (int k = 0; k <= kSegments; ++k) {
        const double a = kTwoPi * k / kSegments;
        m.vertices.push_back({c + (std::cos(a) * e1 + std::sin(a) * e2) * r, n, 0, 0});
    }
    for (int k = 0; k < kSegments; ++k)
        m.triangles.push_back({centre, centre + 1 + uint32_t(k), centre + 2 + uint32_t(k)});
}

Mesh frustumMesh(Vec3 a, Vec3 b, double ra, double rb) {
    Mesh m;
    const Vec3 axis = normalized(b - a);
    const Vec3 e1 = perpendicular(axis), e2 = cross(axis, e1);
    // Normals lean along the axis by (ra − rb)/length, so a cone's shading follows its slant. Each
    // vertex carries its angle and its distance from a.
    const double slope = (ra - rb) / length(b - a);
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= kSegments; ++k) {
            const double a2 = kTwoPi * k / kSegments;
            const Vec3 dir = std::cos(a2) * e1 + std::sin(a2) * e2;
            // `along` runs the length, so a rope's strands spiral along a cylinder too.
            m.vertices.push_back({(end == 0 ? a : b) + dir * (end == 0 ? ra : rb), normalized(dir + axis * slope),
                                  float(a2), float(end == 0 ? 0 : length(b - a))});
        }
    for (uint32_t k = 0; k < kSegments; ++k) {
        // p and q sit on ring a, and r and s are the matching points on ring b.
        const uint32_t p = k, q = k + 1, r = kSegments + 1 + k, s = r + 1;
        m.triangles.push_back({p, r, q});
        m.triangles.push_back({q, r, s});
    }
    // A zero radius, as at the stake's point, gets no cap.
    if (ra > 0)
        addDisc(m, a, axis * -1, ra);
    if (rb > 0)
        addDisc(m, b, axis, rb);
    return m;
}

Mesh torusMesh(Vec3 centre, Vec3 facing, double major, double tube) {
    Mesh m;
    const Vec3 e1 = perpendicular(facing), e2 = cross(facing, e1);
    constexpr int kAround = 64;
    for (int i = 0; i <= kAround; ++i) {
        const double u = kTwoPi * i / kAround;
        const Vec3 out = std::cos(u) * e1 + std::sin(u) * e2;
        for (int k = 0; k <= kSegments; ++k) {
            const double v = kTwoPi * k / kSegments;
            const Vec3 n = std::cos(v) * out + std::sin(v) * facing;
            // Both seams are duplicated. The last coordinate, u·major, is the arc length along the
            // centre circle.
            m.vertices.push_back({centre + out * major + n * tube, n, float(v), float(u * major)});
        }
    }
    for (uint32_t i = 0; i < kAround; ++i)
        for (uint32_t k = 0; k < kSegments; ++k) {
            const uint32_t p = i * (kSegments + 1) + k, q = p + 1, r = p + kSegments + 1, s = r + 1;
            m.triangles.push_back({p, r, q});
            m.triangles.push_back({q, r, s});
        }
    return m;
}

// Each face has its own four corners, so every face keeps a flat normal.
Mesh boxMesh(Vec3 c, Vec3 h) {
    Mesh m;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double halves[3] = {h.x, h.y, h.z};
    for (int a = 0; a < 3; ++a)
        for (int sign = -1; sign <= 1; sign += 2) {
            const Vec3 n = axes[a] * sign, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            const double hu = halves[(a + 1) % 3], hv = halves[(a + 2) % 3];
            const Vec3 f = c + n * halves[a];
            const uint32_t base = uint32_t(m.vertices.size());
            for (int k = 0; k < 4; ++k) {
                const double su = (k == 1 || k == 2) ? 1 : -1, sv = k >= 2 ? 1 : -1;
                m.vertices.push_back({f + u * (su * hu) + v * (sv * hv), n, 0, 0});
            }
            m.triangles.push_back({base, base + 1, base + 2});
            m.triangles.push_back({base, base + 2, base + 3});
        }
    return m;
}

Mesh capsuleMesh(Vec3 a, Vec3 b, double r) {
    std::vector<Vec3> controls;
    for (int k = 0; k <= 8; ++k)
        controls.push_back(lerp(a, b, k / 8.0));
    return tubeMesh(sampleSpline(controls, r * 0.5), r, kSegments);
}

} // namespace

Mesh solidMesh(const Solid &s) {
    const Vec3 up{0, 1, 0};
    switch (s.kind) {
    case SolidKind::Post: return frustumMesh(s.at, s.at + up * s.length, s.radius, s.radius);
    case SolidKind::Stake: {
        const Vec3 shoulder = s.at + up * std::min(kStakeTip * s.radius, s.length);
        Mesh m = frustumMesh(s.at, shoulder, 0, s.radius);
        append(m, frustumMesh(shoulder, s.at + up * s.length, s.radius, s.radius));
        return m;
    }
    case SolidKind::Rail:
    case SolidKind::Log: {
        const Vec3 half{s.length / 2, 0, 0};
        return frustumMesh(s.at - half, s.at + half, s.radius, s.radius);
    }
    case SolidKind::Rope: {
        // Segments along its length, so the strands spiral smoothly.
        Mesh m;
        // Each piece's length coordinate starts at 0, so it is shifted by k·length/24. With length
        // 12, piece 3 runs from 1.5 to 2.
        constexpr int kPieces = 24;
        for (int k = 0; k < kPieces; ++k) {
            Mesh piece = frustumMesh(lerp(ropeSolidEnd(s, -1), ropeSolidEnd(s, 1), double(k) / kPieces),
                                     lerp(ropeSolidEnd(s, -1), ropeSolidEnd(s, 1), double(k + 1) / kPieces), s.radius,
                                     s.radius);
            for (Vertex &v : piece.vertices)
                v.along += float(s.length * k / kPieces);
            append(m, piece);
        }
        return m;
    }
    case SolidKind::Carabiner: {
        const CarabinerPath loop = carabinerPath(s);
        std::vector<Vec3> path(loop.begin(), loop.end());
        // The loop comes back open, so its first point and then its second are appended for the
        // spline to pass through the join.
        path.push_back(path.front());
        path.push_back(path[1]);
        return tubeMesh(sampleSpline(path, s.tube * 0.5), s.tube, kSegments);
    }
    case SolidKind::Ring: return torusMesh(s.at, s.facing, s.radius, s.tube);
    case SolidKind::Cleat: {
        const CleatParts c = cleatParts(s);
        Mesh m = capsuleMesh(c.hornA, c.hornB, c.horn);
        for (int k = 0; k < 2; ++k)
            append(m, frustumMesh(c.pillarBack[k], c.pillarFront[k], c.pillar, c.pillar));
        append(m, boxMesh(c.baseCentre, c.baseHalf));
        return m;
    }
    }
    return {};
}

} // namespace corvella::rope
