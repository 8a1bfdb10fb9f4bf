/*
 * Builds one image from two frame lists: each list is thinned to every n-th frame and laid out in
 * rows of `columns` square tiles, with the sequence rows above the turn rows. That block is drawn
 * twice, first over a white half and then over a near-black half.
 */
#include "rope/contact_sheet.h"

#include <QPainter>

namespace corvella::rope {
namespace {

// A step below 1 counts as 1, so a zero or negative step keeps every frame. For example, 10 frames
// at step 6 keep frames 0 and 6.
std::vector<QImage> pick(const std::vector<QImage> &frames, int step, std::vector<QImage> into = {}) {
    for (size_t i = 0; i < frames.size(); i += size_t(std::max(1, step)))
        into.push_back(frames[i]);
    return into;
}

int rowsFor(size_t count, int columns) { return int((count + columns - 1) / columns); }

void drawTiles(QPainter &p, const std::vector<QImage> &tiles, int top, int tile, int columns) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        const QImage scaled = tiles[i].scaled(tile, tile, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(int(i % columns) * tile, top + int(i / columns) * tile, scaled);
    }
}

} // namespace

QImage contactSheet(const std::vector<QImage> &sequence, int sequenceStep,
                    const std::vector<QImage> &turn, int turnStep, int tile, int columns) {
    const std::vector<QImage> seq = pick(sequence, sequenceStep), rot = pick(turn, turnStep);
    const int seqRows = rowsFor(seq.size(), columns), rotRows = rowsFor(rot.size(), columns);
    const int half = (seqRows + rotRows) * tile;
    QImage sheet(columns * tile, 2 * half, QImage::Format_RGB32);
    QPainter p(&sheet);
    p.fillRect(0, 0, sheet.width(), half, Qt::white);
    p.fillRect(0, half, sheet.width(), half, QColor(0x12, 0x12, 0x12));
    for (int ground = 0; ground < 2; ++ground) {
        drawTiles(p, seq, ground * half, tile, columns);
        drawTiles(p, rot, ground * half + seqRows * tile, tile, columns);
    }
    p.end();
    return sheet;
}

} // namespace corvella::rope
