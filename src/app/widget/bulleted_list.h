#pragma once
// Which bulleted sections exist at all.

#include <QString>

namespace corvella {

/// False for the English-names section in English (en_us, en_gb), where it would only repeat
/// the knot's own names; true for every other section and language.
bool bulletedListShown(const QString &labelKey, const QString &langCode);

} // namespace corvella
