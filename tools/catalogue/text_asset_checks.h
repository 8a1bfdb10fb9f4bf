#pragma once
// Checks of the JSON text assets against what the app reads from them.

#include "catalogue/database_facts.h"

#include <QStringList>

#include <map>

namespace corvella::catalogue {

struct TextAssetReport {
    QStringList problems;
    QStringList glossaryIcons; ///< every non-empty glossary `image`, for the icon sheet check
    std::map<QString, int> stepCounts; ///< knot key to its number of English step captions
};

/// For every code of `appLanguages` the app reads text assets under: a description of every
/// knot of the database (all thirteen keys in English, title, usage and synonyms elsewhere, the
/// synonyms never repeating the knot's title in a language that reads them), a
/// warning, a label for every knot type the descriptions use, all about texts and a glossary
/// whose cross references name its own terms; and related keys that name knots.
TextAssetReport checkTextAssets(const QString &assetRoot, const DatabaseFacts &facts,
                                const QStringList &appLanguages);

} // namespace corvella::catalogue
