#include "rope/rope_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>

namespace corvella::rope {
namespace {

constexpr int kSuper = 3; // samples per pixel along each axis
constexpr float kEmpty = -std::numeric_limits<float>::infinity();

struct ViewVertex {
    double x, y, z; // sample-space x, y (down), depth (towards the viewer)
    Vec3 normal;    // view space
    float around, along;
};

// What the nearest surface shows at a sample; shaded once, after every surface is drawn.
struct Fragment {
    float nx, ny, nz; // view-space normal, not normalised
    float around, along;
    uint32_t surface;
};

struct Buffers {
    int size; // samples per side
    std::vector<float> depth;
    std::unique_ptr<Fragment[]> fragment; // read only where depth is set, so left uninitialised
    std::vector<float> place; // where on which surface: arc length plus a per-surface offset
    std::vector<float> shade; // contact shading factor per sample
    explicit Buffers(int n)
        : size(n), depth(size_t(n) * n, kEmpty), fragment(new Fragment[size_t(n) * n]), place(size_t(n) * n, 0) {}
    void clear() {
        std::fill(depth.begin(), depth.end(), kEmpty);
        std::fill(place.begin(), place.end(), 0.0f);
    }
};

Vec3 toView(Vec3 v, const Camera &cam) { return rope::toView(v, cam.yaw, cam.tilt); }

std::vector<ViewVertex> project(const Mesh &mesh, const Camera &cam) {
    std::vector<ViewVertex> out;
    out.reserve(mesh.vertices.size());
    const double k = cam.scale * kSuper, half = cam.size * kSuper * 0.5;
    for (const Vertex &v : mesh.vertices) {
        const Vec3 p = toView(v.position - cam.centre, cam);
        out.push_back({half + p.x * k, half - p.y * k, p.z, toView(v.normal, cam), v.around, v.along});
    }
    return out;
}

// Lights live in view space so the lighting stays put while the knot turns.
const Vec3 kKey = normalized({-0.55, 0.65, 0.55});
const Vec3 kFill = normalized({0.6, -0.3, 0.5});
const Vec3 kEye{0, 0, 1};

// The strand pattern: three strands spiral along the rope; `bulge` is 1 on a strand's crown
// and falls to 0 in the groove between two strands.
double strandBulge(double around, double along, double lay, int ridges) {
    const double turns = ridges * (around / (2 * std::numbers::pi) - along / lay);
    const double f = turns - std::floor(turns);
    const double x = 2 * f - 1;
    return std::sqrt(std::max(0.0, 1 - x * x));
}

uint32_t shade(Vec3 n, double around, double along, const Material &m) {
    n = normalized(n);
    double albedo = 1, gloss = 1;
    if (m.strands) {
        const double bulge = strandBulge(around, along, m.lay, m.ridges);
        albedo = 0.42 + 0.58 * std::sqrt(bulge);
        gloss = bulge * bulge;
    }
    const double key = std::max(0.0, dot(n, kKey)), fill = std::max(0.0, dot(n, kFill));
    const double light = 0.22 + 0.78 * key + 0.25 * fill;
    const Vec3 h = normalized(kKey + kEye);
    const double highlight = m.specular * gloss * std::pow(std::max(0.0, dot(n, h)), m.shininess);
    auto channel = [&](double c) {
        const double v = c * albedo * light + highlight;
        return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return channel(m.colour.x) << 16 | channel(m.colour.y) << 8 | channel(m.colour.z);
}

double edge(const ViewVertex &a, const ViewVertex &b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

void rasterise(const ViewVertex &a, const ViewVertex &b, const ViewVertex &c, uint32_t surface, float offset,
               Buffers &buf) {
    const double area = edge(a, b, c.x, c.y);
    if (std::abs(area) < 1e-12)
        return;
    const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(buf.size - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(buf.size - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    const double inv = 1 / area;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double w0 = edge(b, c, px, py) * inv, w1 = edge(c, a, px, py) * inv;
            const double w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const float z = float(w0 * a.z + w1 * b.z + w2 * c.z);
            const size_t i = size_t(y) * buf.size + x;
            if (z <= buf.depth[i])
                continue;
            buf.depth[i] = z;
            const Vec3 n = w0 * a.normal + w1 * b.normal + w2 * c.normal;
            const double along = w0 * a.along + w1 * b.along + w2 * c.along;
            buf.fragment[i] = {float(n.x), float(n.y), float(n.z), float(w0 * a.around + w1 * b.around + w2 * c.around),
                               float(along), surface};
            buf.place[i] = float(along) + offset;
        }
    }
}

// Surfaces lie this far apart in `place`, so no two of them ever count as the same stretch.
constexpr float kSurfaceOffset = 10000;

void drawSurface(const Surface &s, uint32_t index, const Camera &cam, Buffers &buf) {
    const float offset = kSurfaceOffset * float(index);
    const std::vector<ViewVertex> v = project(*s.mesh, cam);
    for (const auto &t : s.mesh->triangles) {
        const ViewVertex &a = v[t[0]], &b = v[t[1]], &c = v[t[2]];
        // Facing away at every corner: hidden behind the front of the same tube.
        if (a.normal.z < -0.05 && b.normal.z < -0.05 && c.normal.z < -0.05)
            continue;
        rasterise(a, b, c, index, offset, buf);
    }
}

// Contact shading: a sample darkens for each nearby sample that lies well in front of it on
// another stretch of rope (or another surface), so the strand that passes under another shows
// a soft shadow along the edge of the upper one. A tube seen slantwise never shades itself.
const std::vector<float> &contactShade(Buffers &buf, int reach, float depthGap, float sameStretch) {
    std::vector<float> &factor = buf.shade;
    factor.assign(buf.depth.size(), 1.0f);
    const int n = buf.size;
    static constexpr int kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = size_t(y) * n + x;
            if (buf.depth[i] == kEmpty)
                continue;
            int over = 0;
            for (int step = 1; step <= 2; ++step)
                for (const auto &d : kDirs) {
                    const int nx = x + d[0] * reach * step / 2, ny = y + d[1] * reach * step / 2;
                    if (nx < 0 || ny < 0 || nx >= n || ny >= n)
                        continue;
                    const size_t j = size_t(ny) * n + nx;
                    if (buf.depth[j] - buf.depth[i] > depthGap && std::abs(buf.place[j] - buf.place[i]) > sameStretch)
                        ++over;
                }
            factor[i] = 1.0f - 0.045f * float(over);
        }
    return factor;
}

QImage resolve(const Buffers &buf, const std::vector<float> &shadeFactor, const std::vector<Surface> &surfaces, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    const size_t i = size_t(y * kSuper + sy) * buf.size + size_t(x * kSuper + sx);
                    if (buf.depth[i] == kEmpty)
                        continue;
                    const Fragment &frag = buf.fragment[i];
                    const uint32_t c = shade({frag.nx, frag.ny, frag.nz}, frag.around, frag.along, surfaces[frag.surface].material);
                    const double f = shadeFactor[i];
                    r += ((c >> 16) & 0xff) * f;
                    g += ((c >> 8) & 0xff) * f;
                    b += (c & 0xff) * f;
                    ++covered;
                }
            constexpr double kSamples = kSuper * kSuper;
            row[x] = qRgba(int(std::lround(r / kSamples)), int(std::lround(g / kSamples)),
                           int(std::lround(b / kSamples)), int(std::lround(covered * 255 / kSamples)));
        }
    }
    return image;
}

} // namespace

Vec3 toView(Vec3 v, double yaw, double tilt) {
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    const Vec3 a{cy * v.x + sy * v.z, v.y, -sy * v.x + cy * v.z};
    const double ct = std::cos(tilt), st = std::sin(tilt);
    return {a.x, ct * a.y - st * a.z, st * a.y + ct * a.z};
}

Vec3 fromView(Vec3 v, double yaw, double tilt) {
    const double ct = std::cos(tilt), st = std::sin(tilt);
    const Vec3 a{v.x, ct * v.y + st * v.z, -st * v.y + ct * v.z};
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    return {cy * a.x - sy * a.z, a.y, sy * a.x + cy * a.z};
}

QImage render(const std::vector<Surface> &surfaces, const Camera &camera) {
    // Each worker keeps its buffers from frame to frame: tens of megabytes that would otherwise
    // be mapped and faulted in anew for every frame.
    thread_local std::unique_ptr<Buffers> kept;
    if (!kept || kept->size != camera.size * kSuper)
        kept = std::make_unique<Buffers>(camera.size * kSuper);
    else
        kept->clear();
    Buffers &buf = *kept;
    for (size_t k = 0; k < surfaces.size(); ++k)
        if (surfaces[k].mesh)
            drawSurface(surfaces[k], uint32_t(k), camera, buf);
    const int reach = std::max(1, int(std::lround(camera.contactDepth * camera.scale * kSuper * 0.6)));
    const float sameStretch = float(4 * camera.contactDepth);
    return resolve(buf, contactShade(buf, reach, float(camera.contactDepth), sameStretch), surfaces,
                   camera.size);
}

} // namespace corvella::rope
