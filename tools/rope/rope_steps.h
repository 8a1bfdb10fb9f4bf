#pragma once
// The steps of a tying sequence as frames: where each step the learner is told about ends,
// computed from the model (a working end reaching a control point, or the tightening done),
// and written into the tying sheet's frame table as "steps": [last frame of each step, ...].

#include "rope/rope_model.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace corvella::rope {

/// The last frame (1-based) of each step of `model` in a tying sequence of `totalFrames` frames
/// whose first `travelFrames` are the travel; empty when the model has no steps. Throws
/// ModelError naming `key` when a step ends where the travel never goes, or not after the
/// step before it.
std::vector<int> stepEndFrames(const RopeModel &model, const QString &key, int travelFrames, int totalFrames);

/// `frameTable` (a sheet's JSON frame table) with "steps" set to `ends`, or without it when
/// `ends` is empty. Throws std::runtime_error when the table is not a JSON object.
QByteArray withStepEnds(const QByteArray &frameTable, const std::vector<int> &ends);

/// The number of items in the frame table's "frames" array (0 when it has none).
int frameCount(const QByteArray &frameTable);

} // namespace corvella::rope
