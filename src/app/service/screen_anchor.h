#pragma once
// Where on the screen an item sits, for the share sheet to point at.

#include <QRectF>

class QQuickItem;

namespace corvella {

/// The item's box: its top-left corner in global screen coordinates and its size. An empty
/// rectangle for no item.
QRectF screenAnchor(const QQuickItem *item);

} // namespace corvella
