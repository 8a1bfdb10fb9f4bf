#pragma once
// Decodes WebP pictures, the format of the knot sheets, straight into the premultiplied pixels
// the scene graph takes: no second pass to convert them, the lossy decoder's filtering on a
// second thread, and the pixels in memory of their own (see mappedImage).

#include <QByteArray>
#include <QImage>

namespace corvella {

/// True when `bytes` start like a WebP file (a RIFF container of kind WEBP).
bool isWebp(const QByteArray &bytes);
/// The picture in `bytes` as ARGB32_Premultiplied; a null image when it is not a readable WebP.
QImage decodeWebp(const QByteArray &bytes);

} // namespace corvella
