#include "rope/rope_relax.h"

#include "rope/rope_checks.h"
#include "rope/rope_solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace corvella::rope {
namespace {

constexpr int kIterations = 8;      // constraint sweeps per substep
constexpr double kGap = 1.02;       // collisions keep this much more than touching
constexpr double kBend = 0.04;      // share of a kink eased per sweep
constexpr double kFlatten = 0.0015; // share of its height a particle loses per substep
constexpr double kJam = 1.0;        // total stretch, in radii, at which a rope counts as jammed
constexpr double kSettled = 1e-4;   // largest move per substep, in radii, of a settled knot
constexpr int kSettleSubsteps = 1500;
constexpr double kPaired = 3.5;     // halves of a bight closer than this many radii lie doubled

// Particles of all ropes in one array; rope k holds [first[k], first[k + 1]).
struct Particles {
    std::vector<Vec3> x;
    std::vector<double> w; // inverse mass: 0 does not move
    std::vector<int> rope;
    std::vector<int> first;
    std::vector<double> rest; // segment length of each rope
    std::vector<bool> held;
    std::vector<std::pair<int, int>> pairs; // the two strands of a doubled stretch, side by side
    std::vector<std::pair<int, Vec3>> drawn; // particles drawn out of the knot, and their way out
};

// Hashes particles into cells of one collision diameter, rebuilt for every sweep. The cells are
// laid out one after another (x fastest), each listing its particles in index order, so the
// three cells of a row of neighbours are one contiguous run.
class Grid {
public:
    /// Hashes `x` afresh, keeping the buffers of the last time.
    void rebuild(const std::vector<Vec3> &x, double cell) {
        m_cell = cell;
        m_lo = x.empty() ? Vec3{} : x[0];
        Vec3 hi = m_lo;
        for (const Vec3 &p : x) {
            m_lo = {std::min(m_lo.x, p.x), std::min(m_lo.y, p.y), std::min(m_lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        m_n[0] = int((hi.x - m_lo.x) / cell) + 1;
        m_n[1] = int((hi.y - m_lo.y) / cell) + 1;
        m_n[2] = int((hi.z - m_lo.z) / cell) + 1;
        m_cellOf.resize(x.size());
        m_start.assign(size_t(m_n[0]) * m_n[1] * m_n[2] + 1, 0);
        for (size_t i = 0; i < x.size(); ++i)
            ++m_start[size_t((m_cellOf[i] = index(cellOf(x[i])))) + 1];
        for (size_t c = 1; c < m_start.size(); ++c)
            m_start[c] += m_start[c - 1];
        m_particle.resize(x.size());
        m_fill.assign(m_start.begin(), m_start.end() - 1);
        for (size_t i = 0; i < x.size(); ++i)
            m_particle[size_t(m_fill[size_t(m_cellOf[i])]++)] = int(i);
    }

    /// Calls f(j) for every particle in the 27 cells around p's cell, cell by cell (z, then y,
    /// then x outermost to innermost), each cell in index order.
    template <typename F> void forNeighbours(Vec3 p, F &&f) const {
        const auto c = cellOf(p);
        const int xFrom = std::max(c[0] - 1, 0), xTo = std::min(c[0] + 1, m_n[0] - 1);
        for (int z = std::max(c[2] - 1, 0); z <= std::min(c[2] + 1, m_n[2] - 1); ++z)
            for (int y = std::max(c[1] - 1, 0); y <= std::min(c[1] + 1, m_n[1] - 1); ++y) {
                const int from = m_start[size_t(index({xFrom, y, z}))], to = m_start[size_t(index({xTo, y, z})) + 1];
                for (int k = from; k < to; ++k)
                    f(m_particle[size_t(k)]);
            }
    }

private:
    std::array<int, 3> cellOf(Vec3 p) const {
        return {std::clamp(int((p.x - m_lo.x) / m_cell), 0, m_n[0] - 1),
                std::clamp(int((p.y - m_lo.y) / m_cell), 0, m_n[1] - 1),
                std::clamp(int((p.z - m_lo.z) / m_cell), 0, m_n[2] - 1)};
    }
    int index(std::array<int, 3> c) const { return (c[2] * m_n[1] + c[1]) * m_n[0] + c[0]; }

    double m_cell = 1;
    Vec3 m_lo;
    int m_n[3] = {1, 1, 1};
    std::vector<int> m_start;    // first entry of each cell in m_particle, and one past the last
    std::vector<int> m_particle; // particle indices, cell by cell
    std::vector<int> m_cellOf, m_fill; // scratch of rebuild()
};

class Relaxation {
public:
    Relaxation(const RopeModel &model, const Pose &pose, const RelaxOptions &options);

    /// One substep; `pulled[2k]` and `pulled[2k + 1]` say whether rope k's standing and working
    /// ends are drawn out in it.
    void substep(const std::vector<bool> &pulled);
    /// How much longer than at rest rope k is, summed over its segments.
    double stretch(int k) const;
    /// Whether end e (2k standing, 2k + 1 working) may be pulled at all.
    bool pullable(int e) const { return m_pullable[e]; }
    Pose pose() const;

private:
    int endParticle(int e) const { return e % 2 == 0 ? m_p.first[e / 2] : m_p.first[e / 2 + 1] - 1; }
    void keepLengths();
    void easeBends();
    void collide(bool withFriction);
    void clearSolids();
    void holdPoints(int k, const Rope &rope, int n);
    void drawOut();
    void pairBight(int k, const Rope &rope);
    void keepPairs();

    // The linearised length constraints of one rope (see keepLengths).
    struct Chain {
        std::vector<Vec3> n;
        std::vector<double> c, diag, off, lambda, cp, dp;
        void resize(size_t m) {
            n.resize(m);
            for (auto *v : {&c, &diag, &off, &lambda, &cp, &dp})
                v->resize(m);
        }
    };

    const RopeModel &m_model;
    Particles m_p;
    Chain m_chain;
    Grid m_grid;
    std::vector<Vec3> m_before; // positions at the start of the substep, for friction
    std::vector<bool> m_pullable;
    double m_step;
    int m_exclude; // particles of one rope closer than this many steps never collide
};

// The particle, of a rope of `count` particles `spacing` apart, at a control point.
int controlParticle(const Rope &rope, double radius, double spacing, int control, int count) {
    const CentreLine line = sampleRope(rope, radius);
    const double arc = arcAtControl(line, liftedControlPoints(rope, radius), control);
    return std::clamp(int(std::lround(arc / spacing)), 0, count - 1);
}

Relaxation::Relaxation(const RopeModel &model, const Pose &pose, const RelaxOptions &options)
    : m_model(model), m_step(options.pullStep * model.radius),
      m_exclude(int(std::ceil(std::numbers::pi / options.spacing))) {
    for (int k = 0; k < int(pose.size()); ++k) {
        m_p.first.push_back(int(m_p.x.size()));
        const auto &pts = pose[k];
        double total = 0;
        for (size_t i = 1; i < pts.size(); ++i)
            total += length(pts[i] - pts[i - 1]);
        m_p.rest.push_back(total / double(std::max<size_t>(1, pts.size() - 1)));
        for (const Vec3 &p : pts) {
            m_p.x.push_back(p);
            m_p.w.push_back(1);
            m_p.rope.push_back(k);
            m_p.held.push_back(false);
        }
        holdPoints(k, model.ropes[k], int(pts.size()));
    }
    m_p.first.push_back(int(m_p.x.size()));
    drawOut();
    for (int k = 0; k < int(pose.size()); ++k)
        if (model.ropes[k].inBight())
            pairBight(k, model.ropes[k]);
    for (int e = 0; e < 2 * int(pose.size()); ++e) {
        const int i = endParticle(e);
        const Pull pull = model.ropes[e / 2].pull;
        const bool wanted = pull == Pull::Both || (e % 2 == 0 ? pull == Pull::Standing : pull == Pull::Working);
        m_pullable.push_back(wanted && !m_p.held[i]);
    }
}

void Relaxation::substep(const std::vector<bool> &pulled) {
    m_before = m_p.x;
    if (std::count(pulled.begin(), pulled.end(), true) > 0)
        for (const auto &[i, away] : m_p.drawn)
            m_p.x[i] = m_p.x[i] + away * m_step;
    for (int e = 0; e < int(m_pullable.size()); ++e) {
        const int i = endParticle(e);
        if (m_p.held[i])
            continue;
        m_p.w[i] = pulled[e] ? 0 : 1;
        if (pulled[e]) {
            // Along the rope's own end, so the tail lines up with the pull as it would in hand.
            const int inner = e % 2 == 0 ? i + 1 : i - 1;
            m_p.x[i] = m_p.x[i] + normalized(m_p.x[i] - m_p.x[inner]) * m_step;
        }
    }
    for (int it = 0; it < kIterations; ++it) {
        keepLengths();
        easeBends();
        keepPairs();
        collide(it == kIterations - 1);
        clearSolids();
    }
    for (size_t i = 0; i < m_p.x.size(); ++i)
        if (m_p.w[i] > 0)
            m_p.x[i].z *= 1 - kFlatten;
}

// Segment lengths, solved for a whole rope at once: the linearised length constraints of a
// chain form a tridiagonal system, so a pull on one end reaches the other end in one solve
// (sweeping segment by segment would let it fade out after a few particles).
void Relaxation::keepLengths() {
    for (size_t k = 0; k + 1 < m_p.first.size(); ++k) {
        const int a = m_p.first[k], m = m_p.first[k + 1] - a - 1; // m segments
        if (m < 1)
            continue;
        // Scratch kept from sweep to sweep: this runs eight times per substep.
        Chain &chain = m_chain;
        chain.resize(size_t(m));
        Vec3 *n = chain.n.data();
        double *c = chain.c.data(), *diag = chain.diag.data(), *off = chain.off.data(), *lambda = chain.lambda.data();
        double *cp = chain.cp.data(), *dp = chain.dp.data();
        std::fill_n(off, m, 0.0);
        for (int i = 0; i < m; ++i) {
            const Vec3 d = m_p.x[a + i + 1] - m_p.x[a + i];
            const double len = length(d);
            n[i] = len > 0 ? d * (1 / len) : Vec3{1, 0, 0};
            c[i] = len - m_p.rest[k];
            diag[i] = m_p.w[a + i] + m_p.w[a + i + 1];
        }
        for (int i = 0; i + 1 < m; ++i)
            off[i] = -m_p.w[a + i + 1] * dot(n[i], n[i + 1]);
        // Thomas algorithm on diag * lambda + off neighbours = -c; a segment between two fixed
        // particles takes no part.
        for (int i = 0; i < m; ++i) {
            const bool fixed = diag[i] == 0;
            const double lower = i > 0 && !fixed ? off[i - 1] : 0;
            const double upper = !fixed ? off[i] : 0;
            const double den = (fixed ? 1 : diag[i]) - (i > 0 ? lower * cp[i - 1] : 0);
            cp[i] = i + 1 < m ? upper / den : 0;
            dp[i] = ((fixed ? 0 : -c[i]) - (i > 0 ? lower * dp[i - 1] : 0)) / den;
        }
        for (int i = m - 1; i >= 0; --i)
            lambda[i] = dp[i] - (i + 1 < m ? cp[i] * lambda[i + 1] : 0);
        for (int i = 0; i <= m; ++i) {
            Vec3 dx{};
            if (i < m)
                dx = dx - n[i] * lambda[i];
            if (i > 0)
                dx = dx + n[i - 1] * lambda[i - 1];
            m_p.x[a + i] = m_p.x[a + i] + dx * m_p.w[a + i];
        }
    }
}

// The particles control points pin, in runs: two listed points next to each other pin the
// rope between them as laid. Pinned one by one, a loop would be drawn straight from pin to pin
// and come out a polygon.
std::vector<std::pair<int, int>> pinnedRuns(const Rope &rope, const std::vector<int> &controls, double radius,
                                            double spacing, int n) {
    std::vector<int> sorted(controls);
    std::sort(sorted.begin(), sorted.end());
    auto particle = [&](int control) { return controlParticle(rope, radius, spacing, control, n); };
    std::vector<std::pair<int, int>> runs;
    for (size_t h = 0; h < sorted.size(); ++h) {
        size_t last = h;
        while (last + 1 < sorted.size() && sorted[last + 1] == sorted[last] + 1)
            ++last;
        runs.emplace_back(particle(sorted[h]), particle(sorted[last]));
        h = last;
    }
    return runs;
}

void Relaxation::holdPoints(int k, const Rope &rope, int n) {
    for (const auto &[from, to] : pinnedRuns(rope, rope.hold, m_model.radius, m_p.rest[k], n))
        for (int i = from; i <= to; ++i) {
            m_p.held[m_p.first[k] + i] = true;
            m_p.w[m_p.first[k] + i] = 0;
        }
}

// Drawn runs are pinned like held ones, and each moves as one straight away from the middle of
// the knot as laid (or along the rope's drawDirection), in the plane, while the ends are pulled.
void Relaxation::drawOut() {
    Vec3 mid{};
    for (const Vec3 &p : m_p.x)
        mid = mid + p;
    mid = mid * (1.0 / double(std::max<size_t>(1, m_p.x.size())));
    for (size_t k = 0; k + 1 < m_p.first.size(); ++k) {
        const int a = m_p.first[k], n = m_p.first[k + 1] - a;
        for (const auto &[from, to] : pinnedRuns(m_model.ropes[k], m_model.ropes[k].draw, m_model.radius, m_p.rest[k], n)) {
            const Rope &rope = m_model.ropes[k];
            const Vec3 d = rope.drawDirection ? *rope.drawDirection : (m_p.x[a + from] + m_p.x[a + to]) * 0.5 - mid;
            const Vec3 away = normalized(Vec3{d.x, d.y, 0});
            for (int i = a + from; i <= a + to; ++i) {
                m_p.held[i] = true;
                m_p.w[i] = 0;
                m_p.drawn.emplace_back(i, away);
            }
        }
    }
}

// A knot tied in the bight is a knot tied in doubled rope: along the stretch where the layout
// lays the two halves side by side, each particle of the first half is paired with the one at
// the same share of the second to begin with. The loop beyond the knot, where the halves part,
// stays free.
void Relaxation::pairBight(int k, const Rope &rope) {
    const int a = m_p.first[k], n = m_p.first[k + 1] - a;
    auto particle = [&](int control) { return controlParticle(rope, m_model.radius, m_p.rest[k], control, n); };
    const int start = particle(rope.bightStart), apex = particle(rope.bightApex), tail = particle(rope.bightTail);
    if (apex <= start || tail <= apex)
        return;
    for (int i = start; i < apex; ++i) {
        const double share = double(i - start) / (apex - start);
        const int j = int(std::lround(tail - share * (tail - apex)));
        // Near the apex the halves meet round the loop's tip, which must stay round.
        if (j - i > 4 * m_exclude && length(m_p.x[a + j] - m_p.x[a + i]) < kPaired * m_model.radius)
            m_p.pairs.emplace_back(a + i, a + j);
    }
}

// Paired strands stay touching and flat, side by side at one height: two strands free to roll
// about each other would swap sides while the knot is pulled and cross where they should lie
// together, which is not how a dressed knot in doubled rope looks.
void Relaxation::keepPairs() {
    const double touch = 2 * m_model.radius * kGap;
    for (auto &[i, j] : m_p.pairs) {
        // Strands of a doubled rope slide along each other (round a bend the outer one is the
        // longer): the partner is whichever particle of the other half now lies nearest.
        for (bool moved = true; moved;) {
            moved = false;
            for (int step : {-1, 1}) {
                const int n = j + step;
                if (n < int(m_p.x.size()) && m_p.rope[n] == m_p.rope[j] && n > i + m_exclude &&
                    length(m_p.x[n] - m_p.x[i]) < length(m_p.x[j] - m_p.x[i])) {
                    j = n;
                    moved = true;
                }
            }
        }
        const double wi = m_p.w[i], wj = m_p.w[j];
        if (wi + wj == 0)
            continue;
        const Vec3 d = m_p.x[j] - m_p.x[i];
        Vec3 want = {d.x, d.y, 0};
        const double len = length(want);
        if (len == 0)
            continue;
        want = want * (touch / len);
        const Vec3 c = (want - d) * (0.5 / (wi + wj));
        m_p.x[i] = m_p.x[i] - c * wi;
        m_p.x[j] = m_p.x[j] + c * wj;
    }
}

// Each particle is drawn a little towards the middle of its neighbours and they towards it.
void Relaxation::easeBends() {
    for (size_t k = 0; k + 1 < m_p.first.size(); ++k)
        for (int i = m_p.first[k] + 1; i + 1 < m_p.first[k + 1]; ++i) {
            const Vec3 kink = (m_p.x[i - 1] + m_p.x[i + 1]) * 0.5 - m_p.x[i];
            const double wi = m_p.w[i], wn = 0.25 * (m_p.w[i - 1] + m_p.w[i + 1]);
            if (wi + wn == 0)
                continue;
            const Vec3 c = kink * (kBend / (wi + wn));
            m_p.x[i] = m_p.x[i] + c * wi;
            m_p.x[i - 1] = m_p.x[i - 1] - c * (0.5 * m_p.w[i - 1]);
            m_p.x[i + 1] = m_p.x[i + 1] - c * (0.5 * m_p.w[i + 1]);
        }
}

// Strands pushed apart to a diameter. With friction, two strands in contact also give back
// part of their sliding along each other in this substep (once per substep, in the last sweep),
// so a bend does not slip apart before its turns bite.
void Relaxation::collide(bool withFriction) {
    const double minDistance = 2 * m_model.radius * kGap;
    const double friction = withFriction ? m_model.friction : 0;
    const double farSquared = minDistance * minDistance * (1 + 1e-9);
    Grid &grid = m_grid;
    grid.rebuild(m_p.x, minDistance);
    for (int i = 0; i < int(m_p.x.size()); ++i) {
        // Each pair once (j > i), never particles of one rope fewer than m_exclude steps apart:
        // everything up to `skip` is left out.
        const int skip = std::min(i + m_exclude, m_p.first[size_t(m_p.rope[size_t(i)]) + 1] - 1);
        grid.forNeighbours(m_p.x[i], [&](int j) {
            if (j <= skip)
                return;
            const double wi = m_p.w[i], wj = m_p.w[j];
            if (wi + wj == 0)
                return;
            const Vec3 d = m_p.x[j] - m_p.x[i];
            // Most candidates are well apart: told by the squared distance, with a margin so
            // that the root decides every case near the limit exactly as before.
            const double squared = dot(d, d);
            if (squared > farSquared)
                return;
            const double len = std::sqrt(squared);
            if (len >= minDistance || len == 0)
                return;
            const Vec3 c = d * ((minDistance - len) / (len * (wi + wj)));
            m_p.x[i] = m_p.x[i] - c * wi;
            m_p.x[j] = m_p.x[j] + c * wj;
            if (friction > 0) {
                const Vec3 n = d * (1 / len);
                const Vec3 slide = (m_p.x[j] - m_before[j]) - (m_p.x[i] - m_before[i]);
                const Vec3 tangential = (slide - n * dot(slide, n)) * (friction / (wi + wj));
                m_p.x[i] = m_p.x[i] + tangential * wi;
                m_p.x[j] = m_p.x[j] - tangential * wj;
            }
        });
    }
}

void Relaxation::clearSolids() {
    const double clear = m_model.radius * kGap;
    for (const Solid &s : m_model.objects)
        for (size_t i = 0; i < m_p.x.size(); ++i) {
            if (m_p.w[i] == 0)
                continue;
            const double d = solidDistance(s, m_p.x[i]);
            if (d < clear)
                m_p.x[i] = m_p.x[i] + solidGradient(s, m_p.x[i]) * (clear - d);
        }
}

double Relaxation::stretch(int k) const {
    double s = 0;
    for (int i = m_p.first[k]; i + 1 < m_p.first[k + 1]; ++i)
        s += std::max(0.0, length(m_p.x[i + 1] - m_p.x[i]) - m_p.rest[k]);
    return s;
}

Pose Relaxation::pose() const {
    Pose pose;
    for (size_t k = 0; k + 1 < m_p.first.size(); ++k)
        pose.emplace_back(m_p.x.begin() + m_p.first[k], m_p.x.begin() + m_p.first[k + 1]);
    return pose;
}

// Pulls every pullable end until its rope jams, or, when `budget` is given, until the rope's
// ends have been drawn that far; returns how far each rope was drawn. Poses at least `record`
// apart land in `history`.
std::vector<double> pull(Relaxation &relax, const RopeModel &model, const RelaxOptions &options,
                         const std::vector<double> *budget, double record, std::vector<Pose> *history) {
    const int ropes = int(model.ropes.size());
    std::vector<double> drawn(ropes, 0.0);
    std::vector<bool> active(ropes);
    for (int k = 0; k < ropes; ++k)
        active[k] = (relax.pullable(2 * k) || relax.pullable(2 * k + 1)) && (!budget || (*budget)[k] > 0);
    const double step = options.pullStep * model.radius;
    // What the constraints leave stretched in the knot as laid (a doubled stretch round a bend)
    // is not the pull's doing: it is measured after the first substep.
    std::vector<double> slack(ropes, -1);
    for (int n = 0; n < options.maxSubsteps && std::count(active.begin(), active.end(), true) > 0; ++n) {
        std::vector<bool> pulled(2 * ropes);
        for (int e = 0; e < 2 * ropes; ++e)
            pulled[e] = active[e / 2] && relax.pullable(e);
        relax.substep(pulled);
        for (int k = 0; k < ropes; ++k) {
            if (!active[k])
                continue;
            drawn[k] += step;
            if (slack[k] < 0)
                slack[k] = relax.stretch(k);
            if (relax.stretch(k) - slack[k] > kJam * model.radius || (budget && drawn[k] >= (*budget)[k]))
                active[k] = false;
        }
        if (history && largestMove(history->back(), relax.pose()) >= record)
            history->push_back(relax.pose());
    }
    return drawn;
}

void settle(Relaxation &relax, const RopeModel &model, double record, std::vector<Pose> &history) {
    const std::vector<bool> none(2 * model.ropes.size(), false);
    Pose before = relax.pose();
    for (int n = 0; n < kSettleSubsteps; ++n) {
        relax.substep(none);
        const Pose now = relax.pose();
        const double moved = largestMove(before, now);
        if (largestMove(history.back(), now) >= record)
            history.push_back(now);
        if (moved < kSettled * model.radius)
            break;
        before = now;
    }
    if (largestMove(history.back(), relax.pose()) > 0)
        history.push_back(relax.pose());
}

// Picks poses from the fine history so that consecutive frames differ by at most `limit`.
std::vector<Pose> pickFrames(const std::vector<Pose> &history, double limit) {
    std::vector<Pose> frames;
    const Pose *last = &history.front();
    for (size_t i = 1; i < history.size(); ++i) {
        if (largestMove(*last, history[i]) <= limit)
            continue;
        const size_t pick = &history[i - 1] == last ? i : i - 1;
        frames.push_back(history[pick]);
        last = &history[pick];
    }
    if (last != &history.back())
        frames.push_back(history.back());
    return frames;
}

} // namespace

Pose loosePose(const RopeModel &model, const RelaxOptions &options) {
    Pose pose;
    for (const CentreLine &line : sampleModel(model)) {
        const int segments = std::max(1, int(std::lround(line.length() / (options.spacing * model.radius))));
        std::vector<Vec3> pts;
        size_t at = 0;
        for (int s = 0; s <= segments; ++s) {
            const double arc = line.length() * s / segments;
            while (at + 1 < line.size() && line.arc[at + 1] < arc)
                ++at;
            const size_t next = std::min(at + 1, line.size() - 1);
            const double span = line.arc[next] - line.arc[at];
            pts.push_back(lerp(line.point[at], line.point[next], span > 0 ? (arc - line.arc[at]) / span : 0));
        }
        pose.push_back(std::move(pts));
    }
    return pose;
}

std::vector<Pose> tightenKnot(const RopeModel &model, const RelaxOptions &options) {
    const Pose loose = loosePose(model, options);
    const double limit = options.frameMove * 2 * model.radius;
    // Tightening part of the way: a first run finds how far each rope's ends go until it jams.
    std::vector<double> budget;
    if (model.tighten <= 0) {
        budget.assign(model.ropes.size(), 0.0);
    } else if (model.tighten < 1) {
        Relaxation probe(model, loose, options);
        for (double d : pull(probe, model, options, nullptr, 0, nullptr))
            budget.push_back(d * model.tighten);
    }
    std::vector<Pose> history{loose};
    Relaxation relax(model, loose, options);
    pull(relax, model, options, budget.empty() ? nullptr : &budget, limit / 4, &history);
    settle(relax, model, limit / 4, history);

    std::vector<Pose> frames = pickFrames(history, limit);
    for (double l = limit; int(frames.size()) > options.maxFrames;) {
        l *= 1.15;
        frames = pickFrames(history, l);
    }
    return frames;
}

namespace {

bool touchesSolid(const Vec3 &p, const RopeModel &model) {
    for (const Solid &s : model.objects)
        if (solidDistance(s, p) < 1.6 * model.radius)
            return true;
    return false;
}

} // namespace

// The knot is the stretch of each rope between its first and its last crossing, and wherever
// it lies on a solid. Strands merely lying alongside each other (the two legs of a loop, a
// tail beside its standing part) do not count: they would keep the tails at full length.
Pose trimTails(const Pose &pose, const RopeModel &model, double keep) {
    const RelaxOptions defaults;
    const std::vector<CentreLine> lines = poseLines(pose, model.radius);
    const std::vector<std::vector<double>> crossings = crossingArcs(lines);
    Pose out;
    for (int k = 0; k < int(pose.size()); ++k) {
        const int n = int(pose[k].size());
        const double step = lines[k].length() / std::max(1, n - 1);
        int first = n, last = -1;
        for (double arc : crossings[k]) {
            const int i = std::clamp(int(std::lround(arc / step)), 0, n - 1);
            first = std::min(first, i);
            last = std::max(last, i);
        }
        for (int i = 0; i < n; ++i)
            if (touchesSolid(pose[k][i], model)) {
                first = std::min(first, i);
                last = std::max(last, i);
            }
        if (last < 0) {
            out.push_back(pose[k]);
            continue;
        }
        const int keepParticles = int(std::lround(keep / (defaults.spacing * model.radius)));
        const int from = std::max(0, first - keepParticles), to = std::min(n - 1, last + keepParticles);
        out.emplace_back(pose[k].begin() + from, pose[k].begin() + to + 1);
    }
    return out;
}

std::vector<CentreLine> poseLines(const Pose &pose, double radius) {
    std::vector<CentreLine> lines;
    for (const auto &pts : pose)
        lines.push_back(sampleSpline(pts, radius * 0.25));
    return lines;
}

double largestMove(const Pose &a, const Pose &b) {
    double m = 0;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        for (size_t i = 0; i < a[k].size() && i < b[k].size(); ++i)
            m = std::max(m, length(a[k][i] - b[k][i]));
    return m;
}

} // namespace corvella::rope
