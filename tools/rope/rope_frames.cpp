#include "rope/rope_frames.h"

#include "rope/rope_solids.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

namespace corvella::rope {
namespace {

constexpr double kMargin = 0.94; // share of the frame the knot may fill

Material solidMaterial(const Solid &solid, double ropeRadius) {
    switch (solid.kind) {
    case SolidKind::Ring: return {{0.70, 0.71, 0.74}, false, 3, 1, 40, 0.6};
    case SolidKind::Carabiner: return {{0.78, 0.79, 0.83}, false, 3, 1, 60, 0.8};
    case SolidKind::Cleat: return {{0.42, 0.44, 0.47}, false, 3, 1, 30, 0.45};
    // Bark: furrows along the log, not spiralling.
    case SolidKind::Log: return {{0.40, 0.29, 0.19}, true, 18, 1e9, 6, 0.05};
    // A second rope the knot is tied on: laid like the knot's own, at its own thickness.
    case SolidKind::Rope: return {solid.colour, true, 3, 7 * std::max(solid.radius, ropeRadius), 28, 0.35};
    case SolidKind::Post:
    case SolidKind::Stake:
    case SolidKind::Rail: break;
    }
    return {{0.58, 0.47, 0.35}, false, 3, 1, 12, 0.1};
}

struct Extent {
    double lo = 1e300, hi = -1e300;
    void add(double v, double pad) {
        lo = std::min(lo, v - pad);
        hi = std::max(hi, v + pad);
    }
    double mid() const { return 0.5 * (lo + hi); }
};

} // namespace

double tyingArc(double t, double start, double end) {
    t = std::clamp(t, 0.0, 1.0);
    return start + (end - start) * t * t * (3 - 2 * t);
}

namespace {

// The points of `line` from arc `from` to arc `to`, the ends interpolated.
void appendStretch(const CentreLine &line, double from, double to, std::vector<Vec3> &out) {
    auto at = [&](double s) {
        const auto it = std::lower_bound(line.arc.begin(), line.arc.end(), s);
        const size_t i = std::clamp<size_t>(size_t(it - line.arc.begin()), 1, line.size() - 1);
        const double span = line.arc[i] - line.arc[i - 1];
        return lerp(line.point[i - 1], line.point[i], span > 0 ? std::clamp((s - line.arc[i - 1]) / span, 0.0, 1.0) : 0);
    };
    out.push_back(at(from));
    for (size_t i = 0; i < line.size(); ++i)
        if (line.arc[i] > from && line.arc[i] < to)
            out.push_back(line.point[i]);
    out.push_back(at(to));
}

Vec3 tangentAt(const CentreLine &line, double s) {
    const auto it = std::lower_bound(line.arc.begin(), line.arc.end(), s);
    return line.tangent[std::min<size_t>(size_t(it - line.arc.begin()), line.size() - 1)];
}

// The tip of a bight between the fronts of its two halves: a rounded U leading on along the
// path, as wide as the halves lie apart; it vanishes as the two fronts meet at the apex.
void appendBightTip(Vec3 a, Vec3 ta, Vec3 b, Vec3 tb, double radius, std::vector<Vec3> &out) {
    const double width = length(b - a);
    const double reach = 1.6 * width;
    const int steps = std::max(2, int(std::ceil(2.5 * width / (0.25 * radius))));
    for (int k = 1; k < steps; ++k) {
        const double u = double(k) / steps, u2 = u * u, u3 = u2 * u;
        out.push_back(a * (2 * u3 - 3 * u2 + 1) + ta * (reach * (u3 - 2 * u2 + u)) + b * (-2 * u3 + 3 * u2) +
                      tb * (reach * (u3 - u2)));
    }
}

// A rope tied in the bight when its tip has come `t` (0..1) of the way: the standing part and
// the doubled stretch laid so far, the tip, the second half back to the tail and the tail.
CentreLine bightLine(const CentreLine &full, double start, double apex, double tail, double t, double radius) {
    const double s1 = tyingArc(t, start, apex);
    const double s2 = tail - (s1 - start) * (tail - apex) / std::max(apex - start, 1e-9);
    if (s2 - s1 < 1e-6)
        return full;
    std::vector<Vec3> pts;
    appendStretch(full, 0, s1, pts);
    std::vector<Vec3> rest;
    appendStretch(full, s2, full.length(), rest);
    appendBightTip(pts.back(), tangentAt(full, s1), rest.front(), tangentAt(full, s2), radius, pts);
    pts.insert(pts.end(), rest.begin(), rest.end());
    return sampleSpline(pts, radius * 0.25);
}

} // namespace

namespace {

// How one rope travels: an end laid along its path, or, tied in the bight, first the rope laid
// round to its tail with a short bight in the middle (`formed`), then the bight led through.
struct Travel {
    double standing = 0, start = 0, apex = 0, tail = 0;
    bool bight = false;
    CentreLine formed;

    double layLength(const CentreLine &full) const { return (bight ? formed.length() : full.length()) - standing; }
    double length(const CentreLine &full) const { return layLength(full) + (bight ? apex - start : 0); }

    CentreLine at(const CentreLine &full, double t, double radius) const {
        if (!bight)
            return prefix(full, tyingArc(t, standing, full.length()));
        const double total = length(full), lay = total > 0 ? layLength(full) / total : 0;
        if (t <= lay)
            return prefix(formed, tyingArc(lay > 0 ? t / lay : 1, standing, formed.length()));
        return bightLine(full, start, apex, tail, (t - lay) / (1 - lay), radius);
    }
};

Travel travelOf(const Rope &rope, const CentreLine &full, double radius) {
    const std::vector<Vec3> lifted = liftedControlPoints(rope, radius);
    Travel tr;
    tr.standing = arcAtControl(full, lifted, rope.standingEnd);
    tr.bight = rope.inBight();
    if (tr.bight) {
        tr.start = arcAtControl(full, lifted, rope.bightStart);
        tr.apex = arcAtControl(full, lifted, rope.bightApex);
        tr.tail = arcAtControl(full, lifted, rope.bightTail);
        tr.formed = bightLine(full, tr.start, tr.apex, tr.tail, 0, radius);
    }
    return tr;
}

// Every rope's travel, and how many frames after the first it gets: shared by path length,
// every rope getting at least a few.
struct TravelPlan {
    Scene full;
    std::vector<Travel> travel;
    std::vector<int> share;
};

TravelPlan planTravel(const RopeModel &model, int frames) {
    TravelPlan plan{sampleModel(model), {}, {}};
    const int ropes = int(plan.full.size());
    double total = 0;
    for (int k = 0; k < ropes; ++k) {
        plan.travel.push_back(travelOf(model.ropes[k], plan.full[k], model.radius));
        total += plan.travel[k].length(plan.full[k]);
    }
    plan.share.resize(ropes);
    int given = 0;
    for (int k = 0; k < ropes; ++k) {
        const double part = total > 0 ? plan.travel[k].length(plan.full[k]) / total : 1.0 / ropes;
        plan.share[k] = std::max(4, int(std::lround((frames - 1) * part)));
        given += plan.share[k];
    }
    plan.share.back() = std::max(1, plan.share.back() + (frames - 1 - given));
    return plan;
}

} // namespace

std::vector<Scene> travelScenes(const RopeModel &model, int frames) {
    const TravelPlan plan = planTravel(model, frames);
    const int ropes = int(plan.full.size());
    std::vector<Scene> scenes;
    auto sceneAt = [&](int rope, double t) {
        Scene s;
        for (int k = 0; k < ropes; ++k)
            s.push_back(k < rope ? plan.full[k] : plan.travel[k].at(plan.full[k], k == rope ? t : 0, model.radius));
        return s;
    };
    scenes.push_back(sceneAt(0, 0));
    for (int k = 0; k < ropes; ++k)
        for (int j = 1; j <= plan.share[k]; ++j)
            scenes.push_back(sceneAt(k, double(j) / plan.share[k]));
    return scenes;
}

int travelFrameReaching(const RopeModel &model, int frames, int rope, int point) {
    const TravelPlan plan = planTravel(model, frames);
    const Rope &r = model.ropes[size_t(rope)];
    const CentreLine &full = plan.full[size_t(rope)];
    const Travel &tr = plan.travel[size_t(rope)];
    if (tr.bight && point > r.bightApex)
        return -1;
    const double target = arcAtControl(full, liftedControlPoints(r, model.radius), point) - 1e-6;
    const double total = tr.length(full), lay = tr.bight && total > 0 ? tr.layLength(full) / total : 1;
    // How far the end (or, in the bight, the bight's tip) has come at share t of the travel.
    auto reached = [&](double t) {
        if (!tr.bight)
            return tyingArc(t, tr.standing, full.length());
        if (point <= r.bightStart)
            return t >= lay ? full.length() : tyingArc(lay > 0 ? t / lay : 1, tr.standing, tr.formed.length());
        return t < lay ? tr.standing : tyingArc((t - lay) / (1 - lay), tr.start, tr.apex);
    };
    int before = 1; // the first frame shows the standing parts alone
    for (int k = 0; k < rope; ++k)
        before += plan.share[size_t(k)];
    const int n = plan.share[size_t(rope)];
    for (int j = 1; j < n; ++j)
        if (reached(double(j) / n) >= target)
            return before + j;
    return before + n;
}

std::vector<Mesh> solidMeshes(const RopeModel &model) {
    std::vector<Mesh> meshes;
    for (const Solid &s : model.objects)
        meshes.push_back(solidMesh(s));
    return meshes;
}

Camera fitCamera(const std::vector<Scene> &scenes, const std::vector<Mesh> &solids, double radius,
                 const std::vector<double> &yaws, int size) {
    // A first centre: the middle of everything in world space.
    Extent wx, wy, wz;
    auto addWorld = [&](Vec3 p, double pad) { wx.add(p.x, pad), wy.add(p.y, pad), wz.add(p.z, pad); };
    for (const Scene &s : scenes)
        for (const CentreLine &l : s)
            for (const Vec3 &p : l.point)
                addWorld(p, radius);
    for (const Mesh &m : solids)
        for (const Vertex &v : m.vertices)
            addWorld(v.position, 0);
    const Vec3 c0{wx.mid(), wy.mid(), wz.mid()};

    Extent vx, vy;
    double reach = 0; // widest horizontal reach from the axis, for a turn
    std::vector<ViewTurn> turns;
    for (double yaw : yaws)
        turns.emplace_back(yaw, kViewTilt);
    auto addView = [&](Vec3 p, double pad) {
        for (const ViewTurn &turn : turns) {
            const Vec3 v = turn(p - c0);
            vx.add(v.x, pad), vy.add(v.y, pad);
            reach = std::max(reach, std::abs(v.x) + pad);
        }
    };
    for (const Scene &s : scenes)
        for (const CentreLine &l : s)
            for (size_t i = 0; i < l.size(); i += 2)
                addView(l.point[i], radius);
    for (const Mesh &m : solids)
        for (const Vertex &v : m.vertices)
            addView(v.position, 0);

    Camera cam;
    cam.tilt = kViewTilt;
    cam.size = size;
    cam.contactDepth = radius;
    if (yaws.size() > 1) {
        // Only up and down may shift: the knot turns about a vertical axis through c0.
        cam.centre = c0 + Vec3{0, vy.mid() / std::cos(kViewTilt), 0};
        cam.scale = size * kMargin / std::max(2 * reach, vy.hi - vy.lo);
    } else {
        cam.centre = c0 + fromView({vx.mid(), vy.mid(), 0}, yaws.empty() ? 0 : yaws[0], kViewTilt);
        cam.yaw = yaws.empty() ? 0 : yaws[0];
        cam.scale = size * kMargin / std::max(vx.hi - vx.lo, vy.hi - vy.lo);
    }
    return cam;
}

QImage renderScene(const Scene &scene, const std::vector<Mesh> &solids, const RopeModel &model, const Camera &camera) {
    std::vector<Mesh> tubes;
    for (const CentreLine &line : scene)
        tubes.push_back(tubeMesh(line, model.radius));
    std::vector<Surface> surfaces;
    for (size_t k = 0; k < tubes.size(); ++k) {
        Material m;
        m.colour = model.ropes[k].colour;
        m.lay = 7 * model.radius;
        surfaces.push_back({&tubes[k], m});
    }
    for (size_t k = 0; k < solids.size(); ++k)
        surfaces.push_back({&solids[k], solidMaterial(model.objects[k], model.radius)});
    return render(surfaces, camera);
}

std::vector<QImage> renderScenes(const std::vector<Scene> &scenes, const RopeModel &model, const Camera &camera,
                                 int threads, double yawStep) {
    const std::vector<Mesh> solids = solidMeshes(model);
    return renderAll(int(scenes.size()), threads, [&](int k) {
        Camera cam = camera;
        cam.yaw += yawStep * k;
        return renderScene(scenes[k], solids, model, cam);
    });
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

} // namespace corvella::rope
