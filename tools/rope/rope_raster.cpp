#include "rope/rope_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <type_traits>

namespace corvella::rope {
namespace {

constexpr int kSuper = 2; // samples per pixel along each axis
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

// The samples drawn into, as an inclusive rectangle: everything outside it is empty, so the
// contact shading, the resolve and the next frame's clearing look at it alone.
struct Box {
    int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max(), x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
    void add(int ax0, int ay0, int ax1, int ay1) {
        x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), x1 = std::max(x1, ax1), y1 = std::max(y1, ay1);
    }
};

struct Buffers {
    int size; // samples per side
    std::vector<float> depth;
    std::unique_ptr<Fragment[]> fragment; // read only where depth is set, so left uninitialised
    std::vector<float> place; // where on which surface: arc length plus a per-surface offset; read where depth is set
    std::vector<float> shade; // contact shading factor per sample
    std::vector<int32_t> over; // one row of contact counts
    std::vector<ViewVertex> projected; // the surface being drawn, in sample space
    Box drawn;
    explicit Buffers(int n)
        : size(n), depth(size_t(n) * n, kEmpty), fragment(new Fragment[size_t(n) * n]), place(size_t(n) * n, 0),
          shade(size_t(n) * n, 1.0f), over(size_t(n), 0) {}
    void clear() {
        if (!drawn.empty())
            for (int y = drawn.y0; y <= drawn.y1; ++y)
                std::fill_n(depth.begin() + (size_t(y) * size + drawn.x0), drawn.x1 - drawn.x0 + 1, kEmpty);
        drawn = {};
    }
};

Vec3 toView(Vec3 v, const Camera &cam) { return rope::toView(v, cam.yaw, cam.tilt); }

void project(const Mesh &mesh, const Camera &cam, std::vector<ViewVertex> &out) {
    out.clear();
    out.reserve(mesh.vertices.size());
    const double k = cam.scale * kSuper, half = cam.size * kSuper * 0.5;
    // The rotation once per frame instead of its sines and cosines per vertex.
    const Vec3 ex = toView({1, 0, 0}, cam), ey = toView({0, 1, 0}, cam), ez = toView({0, 0, 1}, cam);
    auto turn = [&](Vec3 v) { return ex * v.x + ey * v.y + ez * v.z; };
    for (const Vertex &v : mesh.vertices) {
        const Vec3 p = turn(v.position - cam.centre);
        out.push_back({half + p.x * k, half - p.y * k, p.z, turn(v.normal), v.around, v.along});
    }
}

// Lights live in view space so the lighting stays put while the knot turns.
const Vec3 kKey = normalized({-0.55, 0.65, 0.55});
const Vec3 kFill = normalized({0.6, -0.3, 0.5});
const Vec3 kEye{0, 0, 1};
const Vec3 kHalf = normalized(kKey + kEye);

// The strand pattern: three strands spiral along the rope; `bulge` is 1 on a strand's crown
// and falls to 0 in the groove between two strands.
double strandBulge(double around, double along, double lay, int ridges) {
    const double turns = ridges * (around * (1 / (2 * std::numbers::pi)) - along / lay);
    const double f = turns - std::floor(turns);
    const double x = 2 * f - 1;
    return std::sqrt(std::max(0.0, 1 - x * x));
}

// A material ready for shading many samples: the highlight's power as a table over the cosine
// (interpolated linearly, a small fraction of one colour level off the exact power).
struct Shader {
    static constexpr int kSteps = 2048;
    const Material *m = nullptr;
    std::vector<float> power; // kSteps + 2 entries: pow(i / kSteps, shininess)

    explicit Shader(const Material &material) : m(&material), power(kSteps + 2) {
        for (int i = 0; i <= kSteps; ++i)
            power[size_t(i)] = float(std::pow(double(i) / kSteps, material.shininess));
        power[kSteps + 1] = power[kSteps];
    }
    double highlight(double c) const {
        if (c <= 0)
            return 0;
        const double t = std::min(c, 1.0) * kSteps;
        const int i = int(t);
        return power[size_t(i)] + (power[size_t(i) + 1] - power[size_t(i)]) * (t - i);
    }
};

inline uint32_t toByte(double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

uint32_t shade(const Fragment &f, const Shader &s) {
    const Material &m = *s.m;
    const Vec3 n = normalized({f.nx, f.ny, f.nz});
    double albedo = 1, gloss = 1;
    if (m.strands) {
        const double bulge = strandBulge(f.around, f.along, m.lay, m.ridges);
        albedo = 0.42 + 0.58 * std::sqrt(bulge);
        gloss = bulge * bulge;
    }
    const double key = std::max(0.0, dot(n, kKey)), fill = std::max(0.0, dot(n, kFill));
    const double light = albedo * (0.22 + 0.78 * key + 0.25 * fill);
    const double highlight = gloss > 0 ? m.specular * gloss * s.highlight(dot(n, kHalf)) : 0;
    return toByte(m.colour.x * light + highlight) << 16 | toByte(m.colour.y * light + highlight) << 8 |
           toByte(m.colour.z * light + highlight);
}

double edge(const ViewVertex &a, const ViewVertex &b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// The columns of row centre `py` where w = alpha + beta * px stays >= 0, narrowed into [lo, hi].
void narrow(double alpha, double beta, double &lo, double &hi) {
    if (beta > 0)
        lo = std::max(lo, -alpha / beta);
    else if (beta < 0)
        hi = std::min(hi, -alpha / beta);
    else if (alpha < 0)
        hi = lo - 1;
}

// Where sample (x, y) lies within its sample cell: a sheared grid, odd columns half a sample
// lower and odd rows half a sample to the right. A pixel's four samples then sit at four
// different heights and four different columns (like a rotated grid), so a nearly level or
// nearly upright edge gets five steps of coverage, not three.
constexpr int kRows = 2; // rows of sample positions per sample row: one per column parity
static_assert(kSuper == 2, "the sheared sample grid is laid out for 2 x 2 samples per pixel");
inline double sampleX(int x, int y) { return x + 0.25 + 0.5 * (y & 1); }
inline double sampleY(int x, int y) { return y + 0.25 + 0.5 * (x & 1); }

struct Triangle {
    const ViewVertex &a, &b, &c;
    double inv;    // 1 / twice the signed area
    double b0, b1; // how w0 and w1 change per sample to the right
    int x0, x1;    // columns of the bounding box
};

// The samples of row y whose column has `parity`.
void rasteriseRow(const Triangle &t, int y, int parity, uint32_t surface, float offset, Buffers &buf) {
    const ViewVertex &a = t.a, &b = t.b, &c = t.c;
    const double inv = t.inv, py = sampleY(parity, y), shift = sampleX(0, y);
    // w0 and w1 along a row are linear in px: only the columns where all three weights can be
    // non-negative are visited (a sample's margin either side, the exact test decides).
    const double a0 = ((c.x - b.x) * (py - b.y) + (c.y - b.y) * b.x) * inv;
    const double a1 = ((a.x - c.x) * (py - c.y) + (a.y - c.y) * c.x) * inv;
    double lo = t.x0 + shift, hi = t.x1 + shift;
    narrow(a0, t.b0, lo, hi);
    narrow(a1, t.b1, lo, hi);
    narrow(1 - a0 - a1, -t.b0 - t.b1, lo, hi);
    if (hi < lo)
        return;
    int xs = std::max(t.x0, int(std::floor(lo - shift)) - 1);
    const int xe = std::min(t.x1, int(std::ceil(hi - shift)) + 1);
    xs += (xs & 1) != parity;
    const size_t row = size_t(y) * buf.size;
    for (int x = xs; x <= xe; x += 2) {
        const double px = x + shift;
        const double w0 = edge(b, c, px, py) * inv, w1 = edge(c, a, px, py) * inv;
        const double w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0)
            continue;
        const float z = float(w0 * a.z + w1 * b.z + w2 * c.z);
        const size_t i = row + x;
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

void rasterise(const ViewVertex &a, const ViewVertex &b, const ViewVertex &c, uint32_t surface, float offset,
               Buffers &buf) {
    const double area = edge(a, b, c.x, c.y);
    if (std::abs(area) < 1e-12)
        return;
    const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(buf.size - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(buf.size - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x1 < x0 || y1 < y0)
        return;
    buf.drawn.add(x0, y0, x1, y1);
    const double inv = 1 / area;
    const Triangle t{a, b, c, inv, -(c.y - b.y) * inv, -(a.y - c.y) * inv, x0, x1};
    for (int y = y0; y <= y1; ++y)
        for (int parity = 0; parity < kRows; ++parity)
            rasteriseRow(t, y, parity, surface, offset, buf);
}

// Surfaces lie this far apart in `place`, so no two of them ever count as the same stretch.
constexpr float kSurfaceOffset = 10000;

void drawSurface(const Surface &s, uint32_t index, const Camera &cam, Buffers &buf) {
    const float offset = kSurfaceOffset * float(index);
    std::vector<ViewVertex> &v = buf.projected;
    project(*s.mesh, cam, v);
    for (const auto &t : s.mesh->triangles) {
        const ViewVertex &a = v[t[0]], &b = v[t[1]], &c = v[t[2]];
        // Facing away at every corner: hidden behind the front of the same tube.
        if (a.normal.z < -0.05 && b.normal.z < -0.05 && c.normal.z < -0.05)
            continue;
        rasterise(a, b, c, index, offset, buf);
    }
}

// Counts, for the samples x0..x1 of one row, the neighbours `dx` columns along in row `other`
// that lie well in front and on another stretch. Four samples at a time where the compiler
// has vector types (an empty sample's depth minus an empty one is NaN: never in front).
void countOver(const float *depth, const float *place, const float *otherDepth, const float *otherPlace, int x0,
               int x1, int dx, float depthGap, float sameStretch, int32_t *over) {
    int x = x0;
#if defined(__GNUC__)
    using Floats = float __attribute__((vector_size(16)));
    using Ints = int32_t __attribute__((vector_size(16)));
    auto load = [](const auto *p) {
        std::remove_cvref_t<decltype(*p)> v __attribute__((vector_size(16)));
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    for (; x + 3 <= x1; x += 4) {
        const Floats gap = load(otherDepth + x + dx) - load(depth + x);
        const Floats apart = load(otherPlace + x + dx) - load(place + x);
        const Ints hit = (gap > depthGap) & ((apart > sameStretch) | (apart < -sameStretch));
        const Ints sum = load(over + x) - hit;
        std::memcpy(over + x, &sum, sizeof sum);
    }
#endif
    for (; x <= x1; ++x) {
        const bool front = otherDepth[x + dx] - depth[x] > depthGap;
        const bool apart = std::abs(otherPlace[x + dx] - place[x]) > sameStretch;
        over[x] += int32_t(front & apart);
    }
}

// Contact shading: a sample darkens for each nearby sample that lies well in front of it on
// another stretch of rope (or another surface), so the strand that passes under another shows
// a soft shadow along the edge of the upper one. A tube seen slantwise never shades itself.
// Only the drawn box is looked at: a neighbour outside it is empty and never in front.
const std::vector<float> &contactShade(Buffers &buf, int reach, float depthGap, float sameStretch) {
    const Box &box = buf.drawn;
    const int n = buf.size;
    static constexpr int kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    int32_t *over = buf.over.data();
    for (int y = box.y0; y <= box.y1; ++y) {
        const size_t row = size_t(y) * n;
        std::fill(over + box.x0, over + box.x1 + 1, 0);
        for (int step = 1; step <= 2; ++step)
            for (const auto &d : kDirs) {
                const int dx = d[0] * reach * step / 2, ny = y + d[1] * reach * step / 2;
                if (ny < box.y0 || ny > box.y1)
                    continue;
                const int x0 = std::max(box.x0, box.x0 - dx), x1 = std::min(box.x1, box.x1 - dx);
                const size_t other = size_t(ny) * n;
                countOver(buf.depth.data() + row, buf.place.data() + row, buf.depth.data() + other,
                          buf.place.data() + other, x0, x1, dx, depthGap, sameStretch, over);
            }
        for (int x = box.x0; x <= box.x1; ++x)
            buf.shade[row + x] = 1.0f - 0.045f * float(over[x]);
    }
    return buf.shade;
}

QImage resolve(const Buffers &buf, const std::vector<float> &shadeFactor, const std::vector<Surface> &surfaces, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    if (buf.drawn.empty())
        return image;
    std::vector<Shader> shaders;
    shaders.reserve(surfaces.size());
    for (const Surface &s : surfaces)
        shaders.emplace_back(s.material);
    const int px0 = buf.drawn.x0 / kSuper, px1 = buf.drawn.x1 / kSuper;
    const int py0 = buf.drawn.y0 / kSuper, py1 = buf.drawn.y1 / kSuper;
    for (int y = py0; y <= py1; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = px0; x <= px1; ++x) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    const size_t i = size_t(y * kSuper + sy) * buf.size + size_t(x * kSuper + sx);
                    if (buf.depth[i] == kEmpty)
                        continue;
                    const Fragment &frag = buf.fragment[i];
                    const uint32_t c = shade(frag, shaders[frag.surface]);
                    const double f = shadeFactor[i];
                    r += ((c >> 16) & 0xff) * f;
                    g += ((c >> 8) & 0xff) * f;
                    b += (c & 0xff) * f;
                    ++covered;
                }
            if (covered == 0)
                continue;
            constexpr double kPerSample = 1.0 / (kSuper * kSuper);
            row[x] = qRgba(int(r * kPerSample + 0.5), int(g * kPerSample + 0.5), int(b * kPerSample + 0.5),
                           int(covered * 255 * kPerSample + 0.5));
        }
    }
    return image;
}

} // namespace

Vec3 toView(Vec3 v, double yaw, double tilt) { return ViewTurn(yaw, tilt)(v); }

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
