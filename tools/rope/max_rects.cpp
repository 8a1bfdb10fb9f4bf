/*
 * Packs rectangles into one fixed bin by keeping a list of maximal free rectangles, which may
 * overlap one another. insert tries each free rectangle upright and, when allowed and the piece is
 * not square, turned. It takes the fit with the smallest short leftover side and breaks ties on
 * the long side. split then cuts the used area out of every free rectangle it touches, and prune
 * drops free rectangles that lie inside others.
 */
#include "rope/max_rects.h"

#include <algorithm>
#include <climits>

namespace corvella::rope {

MaxRects::MaxRects(int width, int height, bool allowRotation)
    : m_allowRotation(allowRotation), m_free{QRect(0, 0, width, height)} {}

std::optional<Placement> MaxRects::insert(int w, int h) {
    std::optional<Placement> best;
    int bestShort = INT_MAX, bestLong = INT_MAX;
    auto consider = [&](const QRect &f, int pw, int ph, bool rotated) {
        if (pw > f.width() || ph > f.height())
            return;
        const int dw = f.width() - pw, dh = f.height() - ph;
        const int s = std::min(dw, dh), l = std::max(dw, dh);
        // Example: a 10x4 piece in a 12x10 free space leaves 2 and 6 upright, so its short side is
        // 2. Turned as 4x10 it leaves 8 and 0, short side 0, so the turned fit wins.
        if (s < bestShort || (s == bestShort && l < bestLong)) {
            bestShort = s;
            bestLong = l;
            best = Placement{QRect(f.x(), f.y(), pw, ph), rotated};
        }
    };
    for (const QRect &f : m_free) {
        consider(f, w, h, false);
        if (m_allowRotation && w != h)
            consider(f, h, w, true);
    }
    if (best) {
        split(best->rect);
        prune();
    }
    return best;
}

// Every free rectangle the new one overlaps gives way to up to four maximal leftovers.
void MaxRects::split(const QRect &used) {
    std::vector<QRect> next;
    for (const QRect &f : m_free) {
        if (!f.intersects(used)) {
            next.push_back(f);
            continue;
        }
        if (used.left() > f.left())
            next.emplace_back(f.left(), f.top(), used.left() - f.left(), f.height());
        // right() and bottom() are the last pixel inside, so a leftover starts one past them and
        // has width f.right() - used.right().
        if (used.right() < f.right())
            next.emplace_back(used.right() + 1, f.top(), f.right() - used.right(), f.height());
        if (used.top() > f.top())
            next.emplace_back(f.left(), f.top(), f.width(), used.top() - f.top());
        if (used.bottom() < f.bottom())
            next.emplace_back(f.left(), used.bottom() + 1, f.width(), f.bottom() - used.bottom());
    }
    m_free = std::move(next);
}

void MaxRects::prune() {
    std::vector<QRect> kept;
    for (size_t i = 0; i < m_free.size(); ++i) {
        bool contained = false;
        for (size_t j = 0; j < m_free.size() && !contained; ++j) {
            if (i == j || !m_free[j].contains(m_free[i]))
                continue;
            // Of two equal rectangles keep the first.
            contained = m_free[j] != m_free[i] || j < i;
        }
        if (!contained)
            kept.push_back(m_free[i]);
    }
    m_free = std::move(kept);
}

} // namespace corvella::rope
