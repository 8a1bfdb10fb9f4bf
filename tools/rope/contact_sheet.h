#pragma once
// A contact sheet for looking at a knot's frames by eye: a selection of frames, each drawn on
// white and again on a near-black ground, so that edges and shading can be judged on both.

#include <QImage>

#include <vector>

namespace corvella::rope {

/// Every `sequenceStep`-th frame of `sequence` and every `turnStep`-th frame of `turn` (from
/// the first), `tile` pixels each, in rows on white and then the same rows on #121212.
QImage contactSheet(const std::vector<QImage> &sequence, int sequenceStep,
                    const std::vector<QImage> &turn, int turnStep, int tile = 128, int columns = 12);

} // namespace corvella::rope
