#pragma once
// Reads a sheet's frame table: a JSON object whose "frames" array holds one object per frame
// with "filename", "frame" {x, y, w, h}, "rotated", "trimmed", "spriteSourceSize" {x, y, w, h},
// "sourceSize" {w, h} and "pivot" {x, y}. Every one of those keys is required, even the two the
// app does not use; numbers may be integers or reals. Other keys are ignored.

#include "model/sprite_sheet.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace corvella {

/// The frame table in `json` (the asset `asset`, named in the errors), frame name to layout.
/// A later item with the same name replaces an earlier one. Throws SpriteSheetError when the
/// text is not JSON, lacks "frames", or an item lacks a key or holds a value of another kind.
QHash<QString, FrameLayout> readFrameTable(const QByteArray &json, const QString &asset);

} // namespace corvella
