#pragma once
// Everything drawn for one knot: the checks of its model, the tying sequence (travel,
// tightening, a few still frames), the full turn of the tight knot and its icon, and the
// files they are written to.

#include "rope/rope_model.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace corvella::rope {

struct PictureOptions {
    /// Source size of a sequence or turn frame. The viewer draws a frame at 0.35 of the
    /// window's height (280 pixels in an 800 pixel window), so 384 pixels still come down to
    /// it, in 56 % of the pixels 512 took to hold and decode; zoomed they are a little softer.
    int size = 384;
    int iconSize = 256;
    int travelFrames = 50;
    int stillFrames = 4;  ///< the finished knot held at the end of the sequence
    int minFrames = 60;   ///< the fewest frames a tying sequence has (the app's rule); held frames fill up
    int turnFrames = 72;
    int threads = 2;
    bool loose = false;   ///< only the untightened layout: travel, and a short turn of it
};

/// What the checks found: the model's sequence, the one computed on the finished knot (tight,
/// or loose when only the layout is drawn) and whether that knot is clear of itself.
struct KnotReport {
    std::string expected, computed;
    bool clear = false;
};

struct KnotPictures {
    std::vector<QImage> sequence, turn;
    QImage icon;
    KnotReport report;
    /// Set when the tightened knot lost its crossing sequence or its clearance: one line
    /// naming the key. The pictures are drawn all the same, to look at what went wrong.
    std::string fault;
};

/// Checks the loose layout: its crossing sequence is the model's and every tube is clear.
/// Throws ModelError with one line naming `key` otherwise.
void checkLayout(const RopeModel &model, const QString &key);

/// Checks, tightens and draws a knot. Throws ModelError (one line naming `key`) when the
/// layout fails its checks; a tightened knot that fails them is reported in `fault`.
KnotPictures drawKnot(const RopeModel &model, const QString &key, const PictureOptions &options);

/// The file names written for a knot into the sprite folder and into the work folder.
QStringList spriteFiles(const QString &key);
QString iconFile(const QString &key);
QString reportFile(const QString &key);

/// Writes <key>.webp/.json and <key>360.webp/.json into `spriteDir`, and the icon and the
/// report into `workDir`. Throws std::runtime_error when a file cannot be written.
void writeKnot(const KnotPictures &pictures, const QString &key, const QString &spriteDir, const QString &workDir);

} // namespace corvella::rope
