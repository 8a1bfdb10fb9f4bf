#pragma once
// The knot sheets' file format: lossy WebP with a lossless alpha plane. At quality 90 the
// rope's lay stripes and edges look the same as in the rendered frames, on a light and on a
// dark ground (at quality 80 the stripes smear), at about a quarter of the bytes of a PNG; the
// app decodes it faster than a PNG of the same pixels. Encoding is single-threaded, so the
// same image gives the same bytes.

#include <QByteArray>
#include <QImage>

namespace corvella::rope {

/// `image` as WebP bytes. Throws std::runtime_error when the encoder fails.
QByteArray encodeWebp(const QImage &image);

} // namespace corvella::rope
