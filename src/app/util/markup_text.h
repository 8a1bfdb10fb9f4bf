#pragma once
// The text content of HTML-like markup, read the way an HTML5 parser would read it, but in one
// pass with no tree: tags, comments and attributes vanish, character references are decoded,
// leading white space goes, and what an HTML5 document keeps outside its body (a title or a
// style before any text, a template's content) is left out where asked. Linear in the input
// and without anything that can fail on odd input: no description text can abort the app,
// hang it or fill its memory.

#include <QString>
#include <QStringView>

#include <optional>

namespace corvella::markup {

/// Longest text a screen shows, in UTF-16 units; a longer one is cut and ends in "…". The
/// catalogue's longest text is far below it; the cap keeps a damaged asset's text from
/// stalling text layout.
inline constexpr qsizetype kMaxDisplayLength = 10'000;
/// Markup longer than this many UTF-16 units is not parsed but shown with its tags stripped.
inline constexpr qsizetype kMaxMarkupLength = 64 * 1024;
/// Elements nested deeper than this: shown with the tags stripped. Nothing the catalogue
/// writes comes near it (its lists sit two deep).
inline constexpr int kMaxDepth = 64;

enum class Scope {
    Body,    ///< the text a document's body would hold
    Document ///< the text of the whole document, its head included
};

/// The text content of `html` in `scope`; nothing when it is longer than kMaxMarkupLength or
/// nests elements deeper than kMaxDepth.
std::optional<QString> textContent(QStringView html, Scope scope);

/// The fallback for markup that is too long or too deep: every tag, comment and declaration
/// removed, character references decoded once, NUL characters and leading white space dropped.
QString strippedText(QStringView html);

} // namespace corvella::markup
