#include "service/frame_geometry.h"

namespace corvella {

FrameGeometry frameGeometry(const FrameLayout &layout, const QSizeF &elementSize) {
    if (layout.sourceSize.isEmpty() || elementSize.isEmpty())
        return {};
    FrameGeometry g;
    g.source = layout.storedRect();
    g.transform.scale(elementSize.width() / layout.sourceSize.width(),
                      elementSize.height() / layout.sourceSize.height());
    const QRectF &p = layout.placement;
    if (!layout.rotated) {
        g.target = p;
        return g;
    }
    // Turned back a quarter turn counterclockwise, the rectangle below lands on the placement
    // rectangle, and the stored picture's top row becomes its left column, read upwards.
    g.transform.rotate(-90);
    g.target = QRectF(-(p.top() + p.height()), p.left(), layout.frame.height(), layout.frame.width());
    return g;
}

} // namespace corvella
