/*
 * Paints the other app's icon in two layers onto a transparent 192-pixel square: a rounded tile
 * with a diagonal teal gradient from light at the top left to dark at the bottom right, then a
 * white drop with two wavy lines clipped to the drop's outline.
 */
#include "art/other_app_icon.h"

#include "art/art_canvas.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace corvella::art {
namespace {

constexpr qreal kSize = kOtherAppIconSize;

void drawTile(QPainter &p) {
    QLinearGradient sea(QPointF(0, 0), QPointF(kSize, kSize));
    sea.setColorAt(0, QColor(0x26, 0xC6, 0xDA));
    sea.setColorAt(1, QColor(0x00, 0x60, 0x64));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    // Inset 4 on every side, leaving a transparent margin round the tile's corners of radius 42.
    p.drawRoundedRect(QRectF(4, 4, kSize - 8, kSize - 8), 42, 42);
}

// A drop with two waves cut across its lower half: bold enough to read at 34 pixels.
void drawEmblem(QPainter &p) {
    QPainterPath drop(QPointF(96, 30));
    drop.cubicTo(QPointF(122, 66), QPointF(148, 94), QPointF(148, 120));
    drop.cubicTo(QPointF(148, 150), QPointF(124, 166), QPointF(96, 166));
    drop.cubicTo(QPointF(68, 166), QPointF(44, 150), QPointF(44, 120));
    drop.cubicTo(QPointF(44, 94), QPointF(70, 66), QPointF(96, 30));
    p.setBrush(Qt::white);
    p.drawPath(drop);
    p.save();
    // The waves run from x 36 to 156, past the drop's sides at 44 and 148; the clip trims them to
    // its outline.
    p.setClipPath(drop);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x83, 0x8F), 11, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {118.0, 142.0}) {
        QPainterPath wave(QPointF(36, y));
        wave.cubicTo(QPointF(60, y - 14), QPointF(76, y - 14), QPointF(96, y));
        wave.cubicTo(QPointF(116, y + 14), QPointF(132, y + 14), QPointF(156, y));
        p.drawPath(wave);
    }
    p.restore();
}

} // namespace

QImage drawOtherAppIcon() {
    QImage image = transparentCanvas(kOtherAppIconSize, kOtherAppIconSize);
    QPainter p(&image);
    prepare(p);
    drawTile(p);
    drawEmblem(p);
    p.end();
    return image;
}

} // namespace corvella::art
