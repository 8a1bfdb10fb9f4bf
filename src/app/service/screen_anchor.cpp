/*
 * Converts an item into its global screen box, or an empty box when there is no item.
 */
#include "service/screen_anchor.h"

#include <QQuickItem>

namespace corvella {

QRectF screenAnchor(const QQuickItem *item) {
    if (!item)
        return {};
    return QRectF(item->mapToGlobal(QPointF(0, 0)), item->size());
}

} // namespace corvella
