/*
 * Lifts a rope's plane layout to 3D heights. Heights are pinned at anchors (both ends and every
 * non-free point) and eased between neighbouring anchors by the share of in-plane chord length
 * covered.
 */
#include "rope/rope_model.h"

namespace corvella::rope {
namespace {

double levelHeight(const ControlPoint &p, double radius) {
    switch (p.level) {
    case Level::Over: return radius;
    case Level::Under: return -radius;
    case Level::Fixed: return p.z;
    // Free points only get here as rope ends, which lie in the plane.
    case Level::Free: break;
    }
    return 0;
}

// Slope is zero at both ends, so the height levels off at each anchor.
double smoothstep(double t) { return t * t * (3 - 2 * t); }

} // namespace

Vec3 defaultRopeColour(int index) {
    static const Vec3 colours[] = {{0.86, 0.42, 0.14}, {0.16, 0.42, 0.78}, {0.30, 0.62, 0.26}, {0.80, 0.72, 0.30}};
    return colours[index % 4];
}

std::vector<Vec3> liftedControlPoints(const Rope &rope, double radius) {
    const auto &pts = rope.points;
    const int n = int(pts.size());
    std::vector<double> chord(n, 0.0);
    for (int i = 1; i < n; ++i)
        chord[i] = chord[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);

    // The anchors are the points with a height of their own and the two ends.
    std::vector<int> anchors;
    for (int i = 0; i < n; ++i)
        if (i == 0 || i == n - 1 || pts[i].level != Level::Free)
            anchors.push_back(i);

    std::vector<Vec3> out(n);
    for (size_t a = 0; a + 1 < anchors.size(); ++a) {
        const int i0 = anchors[a], i1 = anchors[a + 1];
        const double h0 = levelHeight(pts[i0], radius), h1 = levelHeight(pts[i1], radius);
        for (int i = i0; i <= i1; ++i) {
            const double span = chord[i1] - chord[i0];
            // With Over at chord 0 and Under at chord 2, a point at chord 0.5 has t = 0.25,
            // smoothstep 0.15625 and height 0.6875 radius. A zero span keeps h0.
            const double t = span > 0 ? (chord[i] - chord[i0]) / span : 0;
            out[i] = {pts[i].x, pts[i].y, h0 + (h1 - h0) * smoothstep(t)};
        }
    }
    // A lone point is its only anchor, so the loop never sets it.
    if (n == 1)
        out[0] = {pts[0].x, pts[0].y, levelHeight(pts[0], radius)};
    return out;
}

} // namespace corvella::rope
