#pragma once
// Statement texts of the knot lists and of the knot search.
// Every statement takes the language as ?1; the search statements take the search text as ?2.
// The search text is only ever bound, so quotes in it are harmless, while % and _ in it act
// as LIKE wildcards.

#include <QString>

namespace corvella::sql {

/// The eleven knot columns, in the order Knot::fromMap reads them.
QString knotColumns();
/// "knot k" joined with its names (objType KNOT) in the language ?1: one row per name.
QString knotNameJoin();

/// Every name row that contains ?2, whose knot's internal name contains ?2 or whose ABOK
/// number equals ?2; ordered by the internal name, then the name. Runs on any SQLite.
QString simpleSearch();

/// The ranked search: ABOK prefix matches, then exact, prefix and infix matches of main
/// names before alternative names, then (outside English) knots found by their en_us names.
/// Each row carries relevance and row_num. Needs window functions (SQLite 3.25 or later).
QString rankedSearch();

/// True when the SQLite version text (e.g. "3.40.1") is recent enough for rankedSearch().
bool supportsRankedSearch(const QString &sqliteVersion);

} // namespace corvella::sql
