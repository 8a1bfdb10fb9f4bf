#include "rope/rope_frames.h"

#include "rope/rope_geometry.h"

#include <algorithm>
#include <atomic>
#include <numbers>
#include <thread>

namespace corvella::rope {
namespace {

constexpr double kMargin = 0.94; // share of the frame the knot may fill

struct Bounds {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    void add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Vec3 centre() const { return 0.5 * (lo + hi); }
};

Bounds sceneBounds(const CentreLine &line, const RopeModel &model) {
    Bounds b;
    const Vec3 r{model.radius, model.radius, model.radius};
    for (const Vec3 &p : line.point) {
        b.add(p - r);
        b.add(p + r);
    }
    for (const Post &post : model.posts) {
        b.add(post.base - Vec3{post.radius, 0, post.radius});
        b.add(post.base + Vec3{post.radius, post.height, post.radius});
    }
    return b;
}

Camera frontCamera(const CentreLine &line, const RopeModel &model, int size) {
    const Bounds b = sceneBounds(line, model);
    const double extent = std::max(b.hi.x - b.lo.x, b.hi.y - b.lo.y);
    return {b.centre(), 0, 0, size * kMargin / extent, size, model.radius};
}

// Framing that holds for every angle of the turn: the widest reach from the vertical axis.
Camera turnCamera(const CentreLine &line, const RopeModel &model, int size) {
    const Bounds b = sceneBounds(line, model);
    const Vec3 c = b.centre();
    double reach = 0;
    for (const Vec3 &p : line.point)
        reach = std::max(reach, std::hypot(p.x - c.x, p.z - c.z) + model.radius);
    for (const Post &post : model.posts)
        reach = std::max(reach, std::hypot(post.base.x - c.x, post.base.z - c.z) + post.radius);
    const double extent = std::max(2 * reach, b.hi.y - b.lo.y);
    return {c, 0, 0, size * kMargin / extent, size, model.radius};
}

std::vector<Mesh> postMeshes(const RopeModel &model) {
    std::vector<Mesh> meshes;
    for (const Post &post : model.posts)
        meshes.push_back(postMesh(post));
    return meshes;
}

QImage renderScene(const Mesh &rope, const std::vector<Mesh> &posts, const RopeModel &model, const Camera &cam) {
    std::vector<Surface> surfaces{{&rope, ropeMaterial(model)}};
    const Material wood{{0.55, 0.47, 0.38}, false, 1, 12, 0.1};
    for (const Mesh &m : posts)
        surfaces.push_back({&m, wood});
    return render(surfaces, cam);
}

} // namespace

double tyingArc(int k, int frames, double start, double end) {
    const double t = frames > 1 ? double(k) / (frames - 1) : 1.0;
    return start + (end - start) * t * t * (3 - 2 * t);
}

Material ropeMaterial(const RopeModel &model) {
    Material m;
    m.lay = 7 * model.radius;
    return m;
}

std::vector<QImage> renderAll(int count, int threads, const std::function<QImage(int)> &make) {
    std::vector<QImage> out(count);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            out[i] = make(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    work();
    for (auto &t : pool)
        t.join();
    return out;
}

std::vector<QImage> renderTyingSequence(const RopeModel &model, int frames, int size, int threads) {
    const CentreLine line = sampleModel(model);
    const double start = arcAtControl(line, liftedControlPoints(model), model.standingEnd);
    const Camera cam = frontCamera(line, model, size);
    const std::vector<Mesh> posts = postMeshes(model);
    return renderAll(frames, threads, [&](int k) {
        const Mesh rope = tubeMesh(prefix(line, tyingArc(k, frames, start, line.length())), model.radius);
        return renderScene(rope, posts, model, cam);
    });
}

std::vector<QImage> renderTurn(const RopeModel &model, int frames, int size, int threads) {
    const CentreLine line = sampleModel(model);
    const Mesh rope = tubeMesh(line, model.radius);
    const std::vector<Mesh> posts = postMeshes(model);
    const Camera base = turnCamera(line, model, size);
    return renderAll(frames, threads, [&](int k) {
        Camera cam = base;
        cam.yaw = 2 * std::numbers::pi * k / frames;
        return renderScene(rope, posts, model, cam);
    });
}

} // namespace corvella::rope
