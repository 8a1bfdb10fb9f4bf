#pragma once
// Reads a sheet's frame table: a JSON object whose "frames" array holds one object per frame
// with "filename", "frame" {x, y, w, h}, "rotated", "trimmed", "spriteSourceSize" {x, y, w, h},
// "sourceSize" {w, h} and "pivot" {x, y}. Every one of those keys is required, even the two the
// app does not use; numbers may be integers or reals. Other keys are ignored. A table that reads
// but could not be drawn (empty sizes, a picture outside its box) is refused as well.
//
// Both readers take the table as bytes, so they can be fed anything straight from a file.

#include "model/sprite_sheet.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace corvella {

/// The frame table in `json` (the asset `asset`, named in the errors), frame name to layout.
/// A later item with the same name replaces an earlier one. Throws SpriteSheetError when the
/// text is not JSON, lacks "frames", or an item lacks a key or holds a value of another kind,
/// a number that is not finite, a width or height that is not above 0, or a placement rectangle
/// that does not lie inside its source size.
/// `stepEnds`, when given, receives the table's "steps" (a tying sheet's last frame of each
/// step): empty when it has none or they are not whole numbers from 1; whether they fit the
/// frames is the viewer's to judge.
QHash<QString, FrameLayout> readFrameTable(const QByteArray &json, const QString &asset,
                                           QList<int> *stepEnds = nullptr);

/// Throws SpriteSheetError unless the names of `table` are exactly the frames the viewer steps
/// through for the knot `image`: frameName(image, 1) to frameName(image, N), N at least 1.
void checkNumberedFrames(const QHash<QString, FrameLayout> &table, const QString &image,
                         const QString &asset);

/// readFrameTable, then checkNumberedFrames: the table of one of a knot's two sheets.
QHash<QString, FrameLayout> readKnotFrameTable(const QByteArray &json, const QString &image,
                                               const QString &asset, QList<int> *stepEnds = nullptr);

} // namespace corvella
