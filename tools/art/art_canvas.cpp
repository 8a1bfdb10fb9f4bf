/*
 * Shared helpers for the art tools: a cleared premultiplied canvas, one painter setup used by
 * every picture, a PNG writer that creates the target folder first and reports any failure as
 * text, and a linear colour blend towards white or black.
 */
#include "art/art_canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace corvella::art {

QImage transparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QString writePng(const QImage &image, const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a real failure returns early.
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create folder %1").arg(folder);
    // Straight alpha in the file: readers that ignore premultiplication see the right colours.
    QImageWriter writer(path, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return {};
}

QColor shade(const QColor &c, qreal amount) {
    const QColor target = amount >= 0 ? QColor(Qt::white) : QColor(Qt::black);
    const qreal t = qAbs(amount);
    // Each channel moves linearly by the size of amount and alpha is kept: red (1, 0, 0) at 0.5
    // gives (1, 0.5, 0.5), at -0.5 gives (0.5, 0, 0).
    return QColor::fromRgbF(float(c.redF() + (target.redF() - c.redF()) * t),
                            float(c.greenF() + (target.greenF() - c.greenF()) * t),
                            float(c.blueF() + (target.blueF() - c.blueF()) * t), c.alphaF());
}

} // namespace corvella::art
