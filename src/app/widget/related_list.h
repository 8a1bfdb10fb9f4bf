#pragma once
// Sizes of the related-knot tiles.

namespace corvella {

/// The width of one tile on a screen `width` x `height`: a third of what is left of the width
/// after 100 logical pixels, rounded down and at most 132; in landscape (wider than high) only
/// half the width counts.
int relatedTileSize(double width, double height);

} // namespace corvella
