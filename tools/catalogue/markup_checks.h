#pragma once
// The markup a descriptive text may hold: the app reads paragraphs and bulleted lists
// (<p>, <ul>, <li> and their end tags, lower case, without attributes) and shows nothing
// longer than it can lay out quickly.

#include <QString>
#include <QStringList>

namespace corvella::catalogue {

/// The tags of `text` outside that subset, as written (an unclosed one up to the end, cut
/// short), each once, in order of appearance.
QStringList tagsOutsideSubset(const QString &text);

/// Problem lines for the descriptive text `key` of `knot` in `lang`, stored in `asset`: tags
/// outside the subset, and a text longer than the app shows.
QStringList checkDescriptionMarkup(const QString &asset, const QString &knot, const QString &lang,
                                   const QString &key, const QString &text);

} // namespace corvella::catalogue
