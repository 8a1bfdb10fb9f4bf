#pragma once
// Writes the JSON text assets under assets/json: knot descriptions per language, warning.json,
// classification labels, glossaries and about texts. Objects come out with their keys sorted
// and arrays in source order, so the same sources always give the same bytes.

#include "catalogue/content_sources.h"

#include <QString>

namespace corvella::catalogue {

/// Writes `<assetRoot>/assets/json` afresh: the new tree is built beside the old one and
/// swapped in, so no file of a removed knot or language survives. Throws on any failure.
void writeTextAssets(const ContentSources &content, const QString &assetRoot);

} // namespace corvella::catalogue
