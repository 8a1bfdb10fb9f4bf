/*
 * Pure formulas for the knot viewer's geometry, each computed from screen or area sizes and the
 * zoom flag.
 */
#include "knot_detail_layout.h"

namespace corvella::layout {

double knotImageSize(double screenWidth, double screenHeight) {
    return screenWidth > screenHeight ? screenHeight * 0.5 : screenHeight * 0.35;
}

double knotImageTop(bool zoomed, double areaHeight, double size) {
    // Half the area is kept for the text. For example, with an area of 800 and a size of 280, free
    // = 800 - 400 - 280 = 120, so the top is 60 unzoomed and 120 zoomed.
    const double free = areaHeight - areaHeight * 0.5 - size;
    return zoomed ? free : free / 2.0;
}

QRectF portraitKnotBox(bool zoomed, double areaHeight, double size) {
    const double side = zoomed ? 2.0 * size : size;
    return {0.0, knotImageTop(zoomed, areaHeight, size), side, side};
}

QRectF landscapeKnotBox(bool zoomed, double w, double h, double leftInset) {
    if (zoomed)
        return {w / 2.0 - h / 2.0, -60.0, h, h};
    return {w / 4.0 - h / 4.0 + leftInset + 8.0, h / 4.0 - 66.0, h / 2.0, h / 2.0};
}

double portraitTextHeight(bool zoomed, double areaHeight) {
    return zoomed ? 0.0 : areaHeight * 0.5;
}

} // namespace corvella::layout
