#pragma once
// How one frame is placed in an element: the frame's whole source-size box is stretched over
// the element (no letterboxing), the stored picture goes to its placement rectangle inside that
// box, and a picture stored a quarter turn clockwise is drawn turned back counterclockwise.

#include "model/sprite_sheet.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace corvella {

/// Draw `source` (sheet pixels) stretched into `target`, with `transform` mapping target
/// coordinates to the element's.
struct FrameGeometry {
    QRectF source;
    QRectF target;
    QTransform transform;

    /// Nothing to draw: an empty source-size box, an empty element or an empty picture.
    bool isEmpty() const { return source.isEmpty() || target.isEmpty(); }
};

/// The geometry of drawing `layout` into an element of `elementSize`.
FrameGeometry frameGeometry(const FrameLayout &layout, const QSizeF &elementSize);

} // namespace corvella
