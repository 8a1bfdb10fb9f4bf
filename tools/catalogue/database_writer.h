#pragma once
// Writes the pristine knots.db: the schema and every row the app's queries read, in a fixed
// order so that the same sources always give the same bytes.

#include "catalogue/content_sources.h"

#include <QString>

namespace corvella::catalogue {

/// Builds the database beside `outPath` and renames it into place, so that a failed run
/// leaves the previous file untouched. Throws on any failure.
void writeDatabase(const ContentSources &content, const QString &schemaSql, const QString &outPath);

} // namespace corvella::catalogue
