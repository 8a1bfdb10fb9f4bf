#pragma once
// Checks of the pristine database against what the app looks up in it.

#include "catalogue/database_facts.h"

#include <QStringList>

namespace corvella::catalogue {

/// Problems of the database's texts and app rows for the app languages `appLanguages`: in
/// every code the database is read under, labels (`usedLabels` and every key English has),
/// category and category-type names and knot main names; the language table, the settings
/// rows, and the single version and review-prompt rows (the version must be `dataVersion`).
/// One line per problem and language.
QStringList checkDatabase(const DatabaseFacts &facts, const QStringList &appLanguages,
                          const QStringList &usedLabels, const QString &dataVersion);

} // namespace corvella::catalogue
