#pragma once
// An asset folder for the running app with a catalogue larger than the shipped one: the shipped
// knots copied under new ids and keys until there are as many as asked for. A copy keeps its
// source's categories, its names in every language (numbered), its icon and, in one language,
// its texts, so the lists, the search and the rows' second lines do the work they do over real
// knots in that language. Copies have no sprite sheets: they are for the lists, not the viewer.

#include <QString>

namespace corvella::bench {

/// Writes the asset folder under `dir` (dir/assets/...) from the shipped one under
/// `shippedRoot`, with the copies' texts in `lang`, and returns `dir`. Everything but the
/// database and the icon sheet's table is linked, not copied. Throws std::runtime_error when
/// the shipped folder lacks what it needs.
QString writeGrownCatalogue(const QString &dir, const QString &shippedRoot, int knots, const QString &lang);

} // namespace corvella::bench
