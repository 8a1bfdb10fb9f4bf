#pragma once
// The font the app's window hands down to its controls.

#include <QFont>
#include <QString>

namespace corvella {

/// In Arabic and Hebrew, a font whose families put the Noto face of that script right after
/// the default family. Left to the system's fallback, a light weight (the list titles) can land
/// on a face whose Arabic letters do not join, which makes the words unreadable. Other
/// languages get a font with nothing set, so the default family stays alone: a script face in
/// the list would make every line as tall as that face's lines and spread out Latin and CJK text.
QFont appFont(const QString &langCode);

} // namespace corvella
