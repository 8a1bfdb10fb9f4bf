#pragma once
// Where the knot viewer puts things: the knot image size, the animated knot box in portrait and
// landscape, and the text area. The QML layout binds to these; the numbers live here.

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace corvella {

namespace layout {

/// The size of every drawn frame: half the screen height in landscape, 0.35 of it in portrait.
double knotImageSize(double screenWidth, double screenHeight);
/// The top of the knot box in an area `areaHeight` high; `size` is always the unzoomed size.
double knotImageTop(bool zoomed, double areaHeight, double size);
/// The knot box in portrait, inside the body area of `areaHeight` (x centred by the view).
QRectF portraitKnotBox(bool zoomed, double areaHeight, double size);
/// The knot box in landscape on a W × H screen with `leftInset` covered by system features.
QRectF landscapeKnotBox(bool zoomed, double screenWidth, double screenHeight, double leftInset);
/// The text area's height in portrait.
double portraitTextHeight(bool zoomed, double areaHeight);

} // namespace layout

/// The layout rules for QML.
class KnotDetailLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE double knotImageSize(double screenWidth, double screenHeight) const {
        return layout::knotImageSize(screenWidth, screenHeight);
    }
    Q_INVOKABLE double knotImageTop(bool zoomed, double areaHeight, double size) const {
        return layout::knotImageTop(zoomed, areaHeight, size);
    }
    Q_INVOKABLE QRectF portraitKnotBox(bool zoomed, double areaHeight, double size) const {
        return layout::portraitKnotBox(zoomed, areaHeight, size);
    }
    Q_INVOKABLE QRectF landscapeKnotBox(bool zoomed, double w, double h, double leftInset) const {
        return layout::landscapeKnotBox(zoomed, w, h, leftInset);
    }
    Q_INVOKABLE double portraitTextHeight(bool zoomed, double areaHeight) const {
        return layout::portraitTextHeight(zoomed, areaHeight);
    }
};

} // namespace corvella
