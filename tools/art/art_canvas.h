#pragma once
// Canvases and files shared by every drawn picture: transparent or filled images, a painter set
// up the same way for all of them, and a PNG writer that makes the folders it needs.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace corvella::art {

/// A fully transparent square or rectangle, premultiplied so antialiased edges blend cleanly.
QImage transparentCanvas(int width, int height);

/// Antialiasing and smooth scaling on; every picture is drawn through this.
void prepare(QPainter &p);

/// Writes the image as PNG, creating the parent folders. Returns an error text, empty on success.
QString writePng(const QImage &image, const QString &path);

/// The colour moved towards white (amount > 0) or black (amount < 0), amount in [-1, 1].
QColor shade(const QColor &c, qreal amount);

} // namespace corvella::art
