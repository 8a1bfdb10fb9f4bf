#include "rope/rope_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace corvella::rope {
namespace {

struct Pass {
    double where; // sample index plus fraction: the order along the rope
    bool over;
    int crossing;
};

// Proper intersection of segments ab and cd in the x-y plane; the parameters along each.
bool intersect2d(Vec3 a, Vec3 b, Vec3 c, Vec3 d, double &u, double &v) {
    const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (std::abs(den) < 1e-15)
        return false;
    u = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
    v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
    return u >= 0 && u < 1 && v >= 0 && v < 1;
}

std::vector<Pass> findPasses(const CentreLine &line) {
    std::vector<Pass> passes;
    const auto &p = line.point;
    int crossing = 0;
    std::vector<std::pair<double, double>> found;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double minX = std::min(p[i].x, p[i + 1].x), maxX = std::max(p[i].x, p[i + 1].x);
        const double minY = std::min(p[i].y, p[i + 1].y), maxY = std::max(p[i].y, p[i + 1].y);
        for (size_t j = i + 2; j + 1 < p.size(); ++j) {
            if (std::max(p[j].x, p[j + 1].x) < minX || std::min(p[j].x, p[j + 1].x) > maxX ||
                std::max(p[j].y, p[j + 1].y) < minY || std::min(p[j].y, p[j + 1].y) > maxY)
                continue;
            double u, v;
            if (!intersect2d(p[i], p[i + 1], p[j], p[j + 1], u, v))
                continue;
            const double wi = double(i) + u, wj = double(j) + v;
            // A crossing through a shared sample shows up in two neighbouring segment pairs.
            if (std::any_of(found.begin(), found.end(), [&](const auto &f) {
                    return std::abs(f.first - wi) < 1.5 && std::abs(f.second - wj) < 1.5;
                }))
                continue;
            found.emplace_back(wi, wj);
            const double zi = lerp(p[i], p[i + 1], u).z, zj = lerp(p[j], p[j + 1], v).z;
            passes.push_back({wi, zi > zj, crossing});
            passes.push_back({wj, zj > zi, crossing});
            ++crossing;
        }
    }
    std::sort(passes.begin(), passes.end(), [](const Pass &a, const Pass &b) { return a.where < b.where; });
    return passes;
}

} // namespace

std::string crossingSequence(const CentreLine &line) {
    std::map<int, int> label; // crossing found -> label in order first met
    std::string out;
    for (const Pass &pass : findPasses(line)) {
        auto it = label.find(pass.crossing);
        if (it == label.end())
            it = label.emplace(pass.crossing, int(label.size()) + 1).first;
        if (!out.empty())
            out += ' ';
        out += pass.over ? 'O' : 'U';
        out += std::to_string(it->second);
    }
    return out;
}

namespace {

using Cell = std::tuple<long, long, long>;

Cell cellOf(Vec3 p, double size) {
    return {long(std::floor(p.x / size)), long(std::floor(p.y / size)), long(std::floor(p.z / size))};
}

std::optional<ClearanceFault> selfFault(const CentreLine &line, double r, double slack) {
    const double cell = 2 * r, minDistance = 2 * r * (1 - slack);
    // Points closer along the rope than half a turn of the tightest bend may lie close.
    const double neighbourArc = std::numbers::pi * r;
    std::map<Cell, std::vector<size_t>> grid;
    for (size_t i = 0; i < line.size(); ++i)
        grid[cellOf(line.point[i], cell)].push_back(i);
    for (size_t i = 0; i < line.size(); ++i) {
        const auto [cx, cy, cz] = cellOf(line.point[i], cell);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                for (long dz = -1; dz <= 1; ++dz) {
                    const auto it = grid.find({cx + dx, cy + dy, cz + dz});
                    if (it == grid.end())
                        continue;
                    for (size_t j : it->second) {
                        if (j <= i || line.arc[j] - line.arc[i] <= neighbourArc)
                            continue;
                        const double d = length(line.point[j] - line.point[i]);
                        if (d < minDistance)
                            return ClearanceFault{line.arc[i], line.arc[j], -1, d};
                    }
                }
    }
    return std::nullopt;
}

std::optional<ClearanceFault> postFault(const CentreLine &line, const RopeModel &model, double slack) {
    for (size_t k = 0; k < model.posts.size(); ++k) {
        const Post &post = model.posts[k];
        for (size_t i = 0; i < line.size(); ++i) {
            const Vec3 p = line.point[i];
            if (p.y < post.base.y - model.radius || p.y > post.base.y + post.height + model.radius)
                continue;
            const double d = std::hypot(p.x - post.base.x, p.z - post.base.z);
            if (d < (model.radius + post.radius) * (1 - slack))
                return ClearanceFault{line.arc[i], 0, int(k), d};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<ClearanceFault> clearanceFault(const CentreLine &line, const RopeModel &model, double slack) {
    if (auto fault = selfFault(line, model.radius, slack))
        return fault;
    return postFault(line, model, slack);
}

} // namespace corvella::rope
