#pragma once
// A max-rects bin packer (best short side fit). Rectangles are placed in the order given, each
// upright or turned a quarter turn, whichever leaves the shorter leftover side.

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace corvella::rope {

struct Placement {
    QRect rect;           ///< where it lies in the bin (width and height as stored)
    bool rotated = false; ///< stored turned a quarter turn
};

class MaxRects {
public:
    MaxRects(int width, int height, bool allowRotation);
    /// Places a w x h rectangle; nothing when it fits nowhere.
    std::optional<Placement> insert(int w, int h);

private:
    void split(const QRect &used);
    void prune();

    bool m_allowRotation;
    std::vector<QRect> m_free;
};

} // namespace corvella::rope
