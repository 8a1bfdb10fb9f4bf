#pragma once
// Checks of one sprite sheet: its image and its frame table, in the format the app reads.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvella::catalogue {

/// Which frame names a knot's sheet must hold: exactly key_0001.png .. key_NNNN.png with N
/// between `minFrames` and `maxFrames`.
struct FrameNaming {
    QString key;
    int minFrames = 1;
    int maxFrames = 1 << 30;
};

/// The app's name of frame `number` (from 1) of knot `key`: four digits at least.
QString frameName(const QString &key, int number);

/// The width and height of a PNG file's image, read from its header; nothing when the file
/// is missing or not a PNG.
std::optional<QSize> pngSize(const QString &path);
/// The same for a WebP file, lossy, lossless or extended.
std::optional<QSize> webpSize(const QString &path);

/// The image file of a sheet: the knots' sheets are WebP, the icon sheet is PNG.
enum class SheetFormat { webp, png };

/// Problems of a frame table `json` (asset name `asset`) for a sheet image of `sheetSize`:
/// every item has the seven keys of the right kinds, lies inside the sheet (a rotated frame
/// occupies h by w), no name occurs twice, and with `naming` the names are exactly the
/// numbered sequence. `names`, when given, receives the frame names.
QStringList checkFrameTable(const QByteArray &json, QSize sheetSize, const QString &asset,
                            const std::optional<FrameNaming> &naming, QStringList *names = nullptr);

/// Reads assets/sprites/<base>.webp (or .png) and .json under `assetRoot` and checks them as
/// above; the sheet itself may be no larger than the largest texture side on either side.
QStringList checkSheet(const QString &assetRoot, const QString &base, SheetFormat format,
                       const std::optional<FrameNaming> &naming, QStringList *names = nullptr);

} // namespace corvella::catalogue
