#pragma once
// The web address of a knot's page on the product web site, derived from the knot's title.
// Pure text rules; the message service adds the one lookup they need (the word for "knot").

#include <QString>

namespace corvella::knot_url {

/// The text without any of ( ) ' and &.
QString replaceInvalid(const QString &text);

/// The text made fit for a web address: replaceInvalid, no double quotes, commas, katakana
/// middle dots and blanks turned into hyphens, each "--" (scanned once, left to right)
/// turned into "-", then lower-cased.
QString getNormalizedUrlString(const QString &text);

/// The language segment of a knot's address: "zh-CN" and "zh-TW" for the two Chinese codes,
/// else the code's first two letters ("pt_br" gives "pt").
QString languagePath(const QString &langCode);

/// The language a shared knot address is made in: the few languages the web site does not
/// carry share the English page.
QString shareLanguage(const QString &langCode);

/// The last path segment of a knot's address: the normalised title, followed by "-" and the
/// lower-cased `knotWord` unless the title already contains it. Characters that would end
/// the segment or change the address's meaning (/ ? # % and the like, blanks and controls)
/// are percent-encoded; letters of any script stay as they are.
QString filename(const QString &title, const QString &knotWord);

/// The knot's address: the web site, the language segment of `langCode` and `fileName`.
QString address(const QString &langCode, const QString &fileName);

} // namespace corvella::knot_url
