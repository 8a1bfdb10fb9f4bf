#pragma once
// Reads a sheet written by the packer back into its frames (for contact sheets): every frame
// turned upright and placed in a transparent box of its source size, in frame-name order.

#include <QImage>
#include <QString>

#include <vector>

namespace corvella::rope {

/// Throws std::runtime_error when either file is missing or malformed.
std::vector<QImage> unpackSheet(const QString &pngPath, const QString &jsonPath);

} // namespace corvella::rope
