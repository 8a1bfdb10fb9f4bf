#pragma once
// Reads content/ into ContentSources. Only the shape of the sources is checked here (required
// keys, kinds, codes that must name something in catalogue.json, texts a language would never
// read); whether every language has every text is the asset checker's job, so that one run
// lists all gaps at once.

#include "catalogue/content_sources.h"

#include <QString>

namespace corvella::catalogue {

/// Reads catalogue.json, languages/<code>.json for every listed code and knots/*.json.
/// Throws SourceError naming the file and key of the first problem.
ContentSources readContent(const QString &contentDir);

CatalogueSource readCatalogue(const QString &file);
LanguageSource readLanguage(const QString &file, const QString &code, const CatalogueSource &catalogue);
KnotSource readKnot(const QString &file, const CatalogueSource &catalogue);

} // namespace corvella::catalogue
