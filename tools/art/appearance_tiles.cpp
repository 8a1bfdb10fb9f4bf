#include "art/appearance_tiles.h"

#include "art/art_canvas.h"
#include "art/phone_screen.h"

#include <QPainterPath>

namespace corvella::art {
namespace {

void paintScreen(QPainter &p, const ScreenPalette &palette) {
    p.save();
    p.scale(kTileWidth / kScreenWidth, kTileHeight / kScreenHeight);
    paintPhoneScreen(p, palette);
    p.restore();
}

// Light above the diagonal from the top right to the bottom left, dark below it, with a thin
// mid-grey seam so the split reads on either half.
void paintSplit(QPainter &p) {
    paintScreen(p, lightPalette());
    QPainterPath lower;
    lower.moveTo(kTileWidth, 0);
    lower.lineTo(kTileWidth, kTileHeight);
    lower.lineTo(0, kTileHeight);
    lower.closeSubpath();
    p.save();
    p.setClipPath(lower);
    paintScreen(p, darkPalette());
    p.restore();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    p.drawLine(QPointF(kTileWidth, 0), QPointF(0, kTileHeight));
}

} // namespace

QImage drawAppearanceTile(Appearance appearance) {
    QImage image(kTileWidth, kTileHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    prepare(p);
    switch (appearance) {
    case Appearance::Light:
        paintScreen(p, lightPalette());
        break;
    case Appearance::Dark:
        paintScreen(p, darkPalette());
        break;
    case Appearance::System:
        paintSplit(p);
        break;
    }
    p.end();
    return image;
}

} // namespace corvella::art
