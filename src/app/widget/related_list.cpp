/*
 * Computes one related-knot tile's width from the screen size; e.g. a 400-wide portrait screen
 * gives 100.
 */
#include "widget/related_list.h"

#include <algorithm>
#include <cmath>

namespace corvella {

int relatedTileSize(double width, double height) {
    const double w = width > height ? width / 2 : width;
    return int(std::min(132.0, std::floor((w - 100) / 3)));
}

} // namespace corvella
