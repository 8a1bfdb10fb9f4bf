#pragma once
// A catalogue-sized pristine database for the benchmarks, generated rather than shipped.

#include <QString>

namespace corvella::bench {

/// Writes <root>/assets/knots.db: the schema, `knots` knots with `namesPerLanguage` names
/// in each of the 23 database language codes, categories, labels, settings and counters.
void writeCatalogue(const QString &root, int knots = 150, int namesPerLanguage = 3);

} // namespace corvella::bench
