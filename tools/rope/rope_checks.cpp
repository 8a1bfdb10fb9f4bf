/*
 * Finds where ropes cross when seen along z, and where tubes come too close. Every segment pair is
 * tested for crossings, and each crossing is kept as two passes sorted into walking order.
 * crossingSequence turns those passes into O/U labels and crossingArcs turns them into arc
 * lengths. clearanceFault first checks rope against rope through a spatial grid of sample points,
 * then every sample against each solid, and describe turns the first fault found into a line of
 * text.
 */
#include "rope/rope_checks.h"

#include "rope/rope_solids.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <tuple>

namespace corvella::rope {
namespace {

// One rope's passage through one crossing. Both passes of a crossing share `crossing`.
struct Pass {
    int rope;
    double where; // sample index plus fraction: the order along the rope
    bool over;
    int crossing;
};

// Intersection of segments ab and cd in the x-y plane; the parameters along each. The ends are
// included with a little tolerance: a crossing exactly at a shared sample would otherwise fall
// between the two segments on either side of it and be lost (the search merges the duplicates).
bool intersect2d(Vec3 a, Vec3 b, Vec3 c, Vec3 d, double &u, double &v) {
    // den is the 2D cross product of the two directions. Near zero means the segments are parallel
    // or degenerate, and then nothing counts as a crossing, even where collinear segments overlap.
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::abs(den) < 1e-15)
        return false;
    // u and v solve a + u(b-a) = c + v(d-c), so both lying in [0, 1] puts the point on both
    // segments.
    u = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
    constexpr double kTolerance = 1e-9;
    return u >= -kTolerance && u <= 1 + kTolerance && v >= -kTolerance && v <= 1 + kTolerance;
}

struct Box {
    double minX, maxX, minY, maxY;
};

// The boxes reject distant segment pairs cheaply before intersect2d solves anything. Boxes that
// only touch still count as overlapping.
Box segmentBox(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

bool overlap(const Box &a, const Box &b) {
    return a.maxX >= b.minX && b.maxX >= a.minX && a.maxY >= b.minY && b.maxY >= a.minY;
}

// The crossings between rope `ra` and rope `rb` (ra <= rb), appended to `passes`.
void findPasses(const std::vector<CentreLine> &ropes, int ra, int rb, int &crossing, std::vector<Pass> &passes) {
    const auto &p = ropes[ra].point, &q = ropes[rb].point;
    std::vector<std::pair<double, double>> found;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const Box bi = segmentBox(p[i], p[i + 1]);
        // On a single rope j starts two past i, so a segment is never tested against itself or
        // against its neighbour, which shares an end with it.
        for (size_t j = ra == rb ? i + 2 : 0; j + 1 < q.size(); ++j) {
            if (!overlap(bi, segmentBox(q[j], q[j + 1])))
                continue;
            double u, v;
            if (!intersect2d(p[i], p[i + 1], q[j], q[j + 1], u, v))
                continue;
            const double wi = double(i) + u, wj = double(j) + v;
            // A crossing through a shared sample shows up in two neighbouring segment pairs.
            if (std::any_of(found.begin(), found.end(), [&](const auto &f) {
                    // A crossing exactly at sample 7 can be found as i=6, u=1 and again as i=7,
                    // u=0, both giving wi 7. The 1.5-sample window keeps it once, but it also
                    // merges two real crossings that lie that close on both ropes.
                    return std::abs(f.first - wi) < 1.5 && std::abs(f.second - wj) < 1.5;
                }))
                continue;
            found.emplace_back(wi, wj);
            const double zi = lerp(p[i], p[i + 1], u).z, zj = lerp(q[j], q[j + 1], v).z;
            // The pass with the higher z is over. At equal depth neither pass is over, so both
            // print as U.
            passes.push_back({ra, wi, zi > zj, crossing});
            passes.push_back({rb, wj, zj > zi, crossing});
            ++crossing;
        }
    }
}

// Every pass of every crossing, in walking order.
std::vector<Pass> walkedPasses(const std::vector<CentreLine> &ropes) {
    std::vector<Pass> passes;
    int crossing = 0;
    for (int a = 0; a < int(ropes.size()); ++a)
        for (int b = a; b < int(ropes.size()); ++b)
            findPasses(ropes, a, b, crossing, passes);
    // Sorting by rope, then by position, reads the passes as each rope walked from its start.
    // Crossing numbers stay in discovery order and are relabelled later.
    std::sort(passes.begin(), passes.end(),
              [](const Pass &a, const Pass &b) { return std::tie(a.rope, a.where) < std::tie(b.rope, b.where); });
    return passes;
}

} // namespace

std::vector<std::vector<double>> crossingArcs(const std::vector<CentreLine> &ropes) {
    std::vector<std::vector<double>> arcs(ropes.size());
    for (const Pass &pass : walkedPasses(ropes)) {
        const CentreLine &line = ropes[size_t(pass.rope)];
        // For example, where 4.25 with arc[4]=1.0 and arc[5]=1.2 gives 1.05. A pass at the very
        // last sample is clamped so that i and j coincide.
        const size_t i = std::min(size_t(pass.where), line.size() - 1), j = std::min(i + 1, line.size() - 1);
        const double f = pass.where - double(i);
        arcs[size_t(pass.rope)].push_back(line.arc[i] + (line.arc[j] - line.arc[i]) * f);
    }
    return arcs;
}

std::string crossingSequence(const std::vector<CentreLine> &ropes) {
    const std::vector<Pass> passes = walkedPasses(ropes);
    std::map<int, int> label; // crossing found -> label in the order first met
    std::vector<std::string> perRope(ropes.size());
    for (const Pass &pass : passes) {
        auto it = label.find(pass.crossing);
        if (it == label.end())
            it = label.emplace(pass.crossing, int(label.size()) + 1).first;
        std::string &out = perRope[pass.rope];
        if (!out.empty())
            out += ' ';
        out += pass.over ? 'O' : 'U';
        out += std::to_string(it->second);
    }
    std::string out;
    for (size_t r = 0; r < perRope.size(); ++r)
        out += (r ? " | " : "") + perRope[r];
    return out;
}

std::string crossingSequence(const CentreLine &rope) { return crossingSequence(std::vector<CentreLine>{rope}); }

namespace {

using Cell = std::tuple<long, long, long>;

Cell cellOf(Vec3 p, double size) {
    return {long(std::floor(p.x / size)), long(std::floor(p.y / size)), long(std::floor(p.z / size))};
}

std::optional<ClearanceFault> ropeFault(const std::vector<CentreLine> &ropes, double r, double slack) {
    // The cell size 2r is at least minDistance, so any pair that is too close lies in the same or
    // an adjacent cell, which the 27-cell search covers. For example, r 0.17 with slack 0.02 gives
    // cells of 0.34 and a minimum of 0.3332.
    const double cell = 2 * r, minDistance = 2 * r * (1 - slack);
    // Points closer along the rope than half a turn of the tightest bend may lie close.
    const double neighbourArc = std::numbers::pi * r;
    std::map<Cell, std::vector<std::pair<int, size_t>>> grid;
    for (int k = 0; k < int(ropes.size()); ++k)
        for (size_t i = 0; i < ropes[k].size(); ++i)
            grid[cellOf(ropes[k].point[i], cell)].emplace_back(k, i);
    for (int k = 0; k < int(ropes.size()); ++k)
        for (size_t i = 0; i < ropes[k].size(); ++i) {
            const Vec3 p = ropes[k].point[i];
            const auto [cx, cy, cz] = cellOf(p, cell);
            for (long dx = -1; dx <= 1; ++dx)
                for (long dy = -1; dy <= 1; ++dy)
                    for (long dz = -1; dz <= 1; ++dz) {
                        const auto it = grid.find({cx + dx, cy + dy, cz + dz});
                        if (it == grid.end())
                            continue;
                        for (const auto &[l, j] : it->second) {
                            // Each unordered pair is tested once. Only later ropes are compared,
                            // or, on the same rope, later samples lying more than pi·r further
                            // along it.
                            if (l < k || (l == k && (j <= i || ropes[k].arc[j] - ropes[k].arc[i] <= neighbourArc)))
                                continue;
                            const double d = length(ropes[l].point[j] - p);
                            if (d < minDistance)
                                return ClearanceFault{k, ropes[k].arc[i], l, ropes[l].arc[j], -1, d};
                        }
                    }
        }
    return std::nullopt;
}

std::optional<ClearanceFault> solidFault(const std::vector<CentreLine> &ropes, const RopeModel &model, double slack) {
    for (int o = 0; o < int(model.objects.size()); ++o)
        for (int k = 0; k < int(ropes.size()); ++k)
            for (size_t i = 0; i < ropes[k].size(); ++i) {
                const double d = solidDistance(model.objects[o], ropes[k].point[i]);
                // solidDistance is taken to the surface, so the rope's centre must stay one radius
                // away, less the slack. ropeB repeats the rope and arcB is 0.
                if (d < model.radius * (1 - slack))
                    return ClearanceFault{k, ropes[k].arc[i], k, 0, o, d};
            }
    return std::nullopt;
}

const char *kindName(SolidKind kind) {
    switch (kind) {
    case SolidKind::Post: return "post";
    case SolidKind::Rail: return "rail";
    case SolidKind::Ring: return "ring";
    case SolidKind::Stake: return "stake";
    case SolidKind::Cleat: return "cleat";
    case SolidKind::Log: return "log";
    case SolidKind::Rope: return "rope";
    case SolidKind::Carabiner: return "carabiner";
    }
    // This is reached only for a kind value outside the listed cases.
    return "object";
}

} // namespace

std::optional<ClearanceFault> clearanceFault(const std::vector<CentreLine> &ropes, const RopeModel &model,
                                             double slack) {
    // Rope contacts are reported before any contact with a solid.
    if (auto fault = ropeFault(ropes, model.radius, slack))
        return fault;
    return solidFault(ropes, model, slack);
}

std::string describe(const ClearanceFault &f, const RopeModel &model) {
    // snprintf shortens text longer than the buffer so that it fits.
    char text[200];
    if (f.object >= 0)
        std::snprintf(text, sizeof text, "rope %d at arc %.2f runs into objects[%d] (%s): %.3f from its surface, needs %.3f",
                      f.ropeA, f.arcA, f.object, kindName(model.objects[size_t(f.object)].kind), f.distance,
                      model.radius);
    else
        std::snprintf(text, sizeof text, "rope %d at arc %.2f runs into rope %d at arc %.2f: centres %.3f apart, need %.3f",
                      f.ropeA, f.arcA, f.ropeB, f.arcB, f.distance, 2 * model.radius);
    return text;
}

} // namespace corvella::rope
